/*
 * Gives a button a pressed look, a sound, a vibration and a guard against repeated clicks.
 * OnCreate looks up "Content", which may be absent; the visual effects are then skipped while the
 * rest goes on working. Presses and releases move and dim that child, with `_sunk` and
 * `_contentOrigin` carrying the state between them. Clicks run through the handlers that OnStart
 * subscribes.
 */
#include "Tovu/buttons/Tovu_Button.h"

#include "Tovu/buttons/QuickTouch.h"
#include "Tovu/style/TovuSettings.h"
#include "core/Managers.h"
#include "core/device/VibrationManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/layout/LineLayout.h"

namespace Tovu {

ENGINE_COMPONENT(Tovu_Button);

void Tovu_Button::Bind(engine::Fields& fields) {
  fields("EnableClickAudio", EnableClickAudio);
  fields("EnableVibration", EnableVibration);
  fields("ClickAlpha", ClickAlpha);
  fields("DisableAlpha", DisableAlpha);
  fields("PreventClickType", PreventClickType);
  fields("PreventDuration", PreventDuration);
  fields("UsePressDownEffect", UsePressDownEffect);
  fields("DownOffset", DownOffset);
}

void Tovu_Button::OnCreate() { _content = Find("Content"); }

void Tovu_Button::OnStart() {
  engine::Event<>& onClick = Button()->OnClick;
  onClick.Add(this, &Tovu_Button::PlayClickButtonSound);
  onClick.Add(this, &Tovu_Button::PlayVibration);
  onClick.Add(this, &Tovu_Button::GuardRepeatedClicks);
  if (_content && _content->Get<engine::RowLayout>()) engine::Layout::Rebuild(_content);
}

void Tovu_Button::PlayClickButtonSound() const {
  if (EnableClickAudio) TovuSettings::PlayButtonSound();
}

void Tovu_Button::PlayVibration() const {
  if (EnableVibration) Managers::Vibration->PlayTiny();
}

// With `None` neither case applies and the button stays on. OnlyOnce lasts until EnableButton is
// called, whereas Repeatedly is limited to `PreventDuration`.
void Tovu_Button::GuardRepeatedClicks() {
  if (PreventClickType == ButtonPreventClickType::OnlyOnce) DisableButton();
  if (PreventClickType == ButtonPreventClickType::Repeatedly) DisableButtonQuickTouch(Button(), PreventDuration);
}

void Tovu_Button::OnPointerDown(const engine::PointerEvent&) {
  if (!Button()->Reacts()) return;
  // `_sunk` is tested and set last, so it becomes true only when the content really moves. A
  // second press before the release must not save the lowered position as the origin: from y = 10
  // with an offset of 4 the content sinks to 6, and saving 6 would leave it there for good.
  if (UsePressDownEffect && _content && !std::exchange(_sunk, true)) {
    _contentOrigin = _content->AnchoredPosition;
    _content->AnchoredPosition.y -= DownOffset;
    SetContentAlpha(ClickAlpha);
  }
  // Raised for each press that the button reacts to, even with the sinking effect off or without a
  // "Content".
  OnPointerDownEvenet();
}

void Tovu_Button::OnPointerUp(const engine::PointerEvent&) {
  // Also when the button was switched off under the finger, or it would stay sunk.
  if (std::exchange(_sunk, false) && _content) {
    _content->AnchoredPosition = _contentOrigin;
    // The button may have been disabled while held, and its content must then take the disabled
    // look instead of full opacity.
    SetContentAlpha(Button()->Interactable ? 1 : DisableAlpha);
  }
  if (Button()->Reacts()) OnPointerUpEvent();
}

void Tovu_Button::DisableButton() {
  Button()->Interactable = false;
  SetContentAlpha(DisableAlpha);
}

void Tovu_Button::EnableButton() {
  Button()->Interactable = true;
  SetContentAlpha(1);
}

void Tovu_Button::SetContentAlpha(float alpha) {
  if (_content) _content->GetOrAdd<engine::CanvasGroup>()->Alpha = alpha;
}

}  // namespace Tovu
