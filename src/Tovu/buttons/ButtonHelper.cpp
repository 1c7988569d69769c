/*
 * Adds feedback and a guard against quick second clicks to the button on the same object. A press
 * lowers the alpha of the object's CanvasGroup and the release restores it, with `_faded` carrying
 * the state between the two. Clicks take another path: OnCreate subscribes the sound and the guard
 * to OnClick, and each reads its public switch at the time of the click.
 */
#include "Tovu/buttons/ButtonHelper.h"

#include "Tovu/buttons/QuickTouch.h"
#include "Tovu/motion/BreathAnim.h"
#include "core/Managers.h"
#include "core/audio/AudioEffects.h"
#include "core/audio/AudioManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"

namespace {

constexpr float PRESSED_ALPHA = 0.6f;

}  // namespace

ENGINE_COMPONENT(ButtonHelper);

void ButtonHelper::Bind(engine::Fields& fields) {
  fields("EnableClickFade", _enableClickFade);
  fields("EnableClickAudio", EnableClickAudio);
  fields("PreventQuickClickEnable", PreventQuickClickEnable);
  fields("PreventQuickClickDuration", PreventQuickClickDuration);
}

void ButtonHelper::OnCreate() {
  Button()->OnClick.Add(this, &ButtonHelper::PlayClickButtonSound);
  Button()->OnClick.Add(this, &ButtonHelper::DisableButtonQuickTouch);
}

void ButtonHelper::PlayClickButtonSound() const {
  if (EnableClickAudio) Managers::Audio->PlayOneShot(AudioEffects::Click);
}

void ButtonHelper::DisableButtonQuickTouch() const {
  if (PreventQuickClickEnable) Tovu::DisableButtonQuickTouch(Button(), PreventQuickClickDuration);
}

void ButtonHelper::OnPointerDown(const engine::PointerEvent&) {
  // A button that can't be used, by its own flag or through a CanvasGroup, shows no reaction to
  // the finger.
  if (!_enableClickFade || !Button()->Interactable || !engine::CanvasGroup::AllowsInteraction(*Object())) return;
  _faded = true;
  SetAlpha(PRESSED_ALPHA);
}

void ButtonHelper::OnPointerUp(const engine::PointerEvent&) {
  // Tests only whether the press had faded the button, not whether it is still interactable. A
  // button disabled while held would otherwise stay at 0.6.
  if (std::exchange(_faded, false)) SetAlpha(1);
}

void ButtonHelper::SetEnableClickFade(bool enable) {
  _enableClickFade = enable;
  // Covers a fade switched off in the middle of a press, without waiting for the release.
  if (!enable) SetAlpha(1);
}

void ButtonHelper::SetAlpha(float alpha) { Object()->GetOrAdd<engine::CanvasGroup>()->Alpha = alpha; }

void ButtonHelper::PlayLoopBreathAnim(float maxScale) {
  // The pauses take 0.3 + 2.7 = 3 s of each 3.6 s round, which leaves 0.6 s for the two breaths.
  engine::Sequence(this)
      .AppendInterval(0.3f)
      .Append(BreathAnim::TwoBreaths(Object(), maxScale))
      .AppendInterval(2.7f)
      .SetLoops(engine::Tween::ENDLESS);
}
