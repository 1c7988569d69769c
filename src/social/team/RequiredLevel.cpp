/*
 * Limits a stepper to whole steps within the player's level, with a toast for an attempt to go
 * beyond.
 */
#include "social/team/RequiredLevel.h"

#include "social/SocialUi.h"
#include "social/clients/BaseTeamManager.h"

namespace Tovu::Team {

void SetUpRequiredLevel(engine::Handle<Steppers> steppers, engine::ObjectRef toastParent) {
  steppers->StepCount = REQUEST_LEVEL_STEP;
  // Integer division rounds down to a whole step: level 60 gives 60 / 25 * 25 = 50, and the toast
  // then names 75.
  steppers->MaxCount = Managers::Team->GetUserLevel() / REQUEST_LEVEL_STEP * REQUEST_LEVEL_STEP;
  steppers->OnMaxValueExceeded = [toastParent, nextStep = steppers->MaxCount + REQUEST_LEVEL_STEP] {
    Tovu_Toast::Show(toastParent, SOCIAL_TEXTS, "Team-EditLevelExceeded", {nextStep});
  };
}

}  // namespace Tovu::Team
