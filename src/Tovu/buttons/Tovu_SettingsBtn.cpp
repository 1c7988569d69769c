/*
 * Dims the whole settings button while it is pressed, and on a click plays the sound and blocks
 * touches for `PreventDuration`. The pressed look lives in the object's CanvasGroup, which the
 * first press adds if there is none.
 */
#include "Tovu/buttons/Tovu_SettingsBtn.h"

#include "Tovu/buttons/QuickTouch.h"
#include "Tovu/style/TovuSettings.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"

namespace Tovu {

ENGINE_COMPONENT(Tovu_SettingsBtn);

void Tovu_SettingsBtn::Bind(engine::Fields& fields) {
  fields("ClickAlpha", ClickAlpha);
  fields("PreventDuration", PreventDuration);
}

void Tovu_SettingsBtn::OnStart() {
  Button()->OnClick.Add(this, &TovuSettings::PlayButtonSound);
  // The lambda reads `PreventDuration` at each click, so a later change of the field takes effect.
  Button()->OnClick.Add(this, [this] { DisableButtonQuickTouch(Button(), PreventDuration); });
}

void Tovu_SettingsBtn::OnPointerDown(const engine::PointerEvent&) {
  if (Button()->Reacts()) Object()->GetOrAdd<engine::CanvasGroup>()->Alpha = ClickAlpha;
}

void Tovu_SettingsBtn::OnPointerUp(const engine::PointerEvent&) {
  // Restores the alpha without asking whether the button still reacts, or one disabled during the
  // press would stay dim. Without a group no press has dimmed it.
  if (const auto group = Get<engine::CanvasGroup>()) group->Alpha = 1;
}

}  // namespace Tovu
