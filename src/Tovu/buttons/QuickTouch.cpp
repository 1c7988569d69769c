/*
 * Switches a button's touch off for the given seconds, provided that it is still running and
 * interactable.
 */
#include "Tovu/buttons/QuickTouch.h"

#include "core/extensions/ButtonExtensions.h"

namespace Tovu {

void DisableButtonQuickTouch(engine::Handle<engine::Button> button, float seconds) {
  if (button->IsRunning() && button->Interactable) ButtonExtensions::DisableTouchForSeconds(button, seconds);
}

}  // namespace Tovu
