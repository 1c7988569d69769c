/*
 * Blocks a button's input, either for a time or while it fades out and is deactivated.
 */
#include "core/extensions/ButtonExtensions.h"

#include "engine/ui/UiTweens.h"

using namespace engine;

Task<> ButtonExtensions::DisableTouchForSeconds(Handle<Button> button, float duration) {
  button->SetEnabled(false);
  co_await Seconds(duration);
  // The button may have been destroyed during the wait.
  if (button) button->SetEnabled(true);
}

void ButtonExtensions::DoHide(Handle<Button> button) {
  constexpr float FADE_SECONDS = 0.2f;
  const ObjectRef object = button->Object();
  // Refuses taps from the start of the fade. This and the group's zero alpha remain afterwards, so
  // activating the object alone doesn't bring the button back.
  button->Interactable = false;
  tween::Fade(object->GetOrAdd<CanvasGroup>(), 0, FADE_SECONDS).OnComplete([object] { object->SetActive(false); });
}
