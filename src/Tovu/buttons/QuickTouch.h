#pragma once

#include "engine/ui/Button.h"

namespace Tovu {

/// Keeps a second tap from a button that has just been clicked, unless the click has hidden or disabled it.
void DisableButtonQuickTouch(engine::Handle<engine::Button> button, float seconds);

}  // namespace Tovu
