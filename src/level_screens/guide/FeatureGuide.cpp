/*
 * Fades a tutorial's panel in and out and tells listeners when the player closes it. It starts
 * transparent, so its text and height can be set before FadeIn.
 */
#include "level_screens/guide/FeatureGuide.h"

#include <utility>

#include "Tovu/panels/ChoiceLock.h"
#include "core/ScreenHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

using namespace engine;

ENGINE_COMPONENT(FeatureGuide);

void FeatureGuide::OnCreate() {
  Get<CanvasGroup>()->Alpha = 0;
  Find<Button>("Bg/CloseBtn")->OnClick.Add(this, &FeatureGuide::OnClosedClicked);
}

void FeatureGuide::SetContentLocal(std::string key, std::initializer_list<TextArg> arguments) {
  SetLocalizedString(Find("Bg/Content"), std::move(key), arguments);
}

void FeatureGuide::SetBgPosY(float y) { SetLocalY(Find("Bg"), y); }

void FeatureGuide::FadeIn() { tween::Fade(Get<CanvasGroup>(), 1, 0.24f); }

void FeatureGuide::FadeOut(bool isDestroy) {
  const Tween fade = tween::Fade(Get<CanvasGroup>(), 0, 0.2f);
  // The callback holds the object's handle and not this component.
  if (isDestroy) fade.OnComplete([panel = Object()] { panel->Destroy(); });
}

void FeatureGuide::OnClosedClicked() {
  // Lets one press through, so another during the fade doesn't raise the event again.
  if (!ChoiceLock::Take(Object())) return;
  FadeOut(/*isDestroy=*/true);
  OnGuideClosedEvent();
}
