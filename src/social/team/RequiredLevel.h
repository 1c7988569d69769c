#pragma once

#include "Tovu/widgets/Steppers.h"

namespace Tovu::Team {

constexpr int REQUEST_LEVEL_STEP = 25;

/// Sets up the stepper for the level that a team requires, which may not be above the player's own.
void SetUpRequiredLevel(engine::Handle<Steppers> steppers, engine::ObjectRef toastParent);

}  // namespace Tovu::Team
