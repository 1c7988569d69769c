/*
 * Sounds a click and then switches the button off by clearing `Interactable`. No timer restores
 * it, so a screen that stays open has to call EnableButton before the button can be used again.
 */
#include "Tovu/buttons/Tovu_FullButton.h"

#include "Tovu/style/TovuSettings.h"
#include "engine/scene/Fields.h"

namespace Tovu {

ENGINE_COMPONENT(Tovu_FullButton);

void Tovu_FullButton::Bind(engine::Fields& fields) { fields("EnableClickAudio", EnableClickAudio); }

void Tovu_FullButton::OnStart() {
  Button()->OnClick.Add(this, &Tovu_FullButton::PlayClickButtonSound);
  Button()->OnClick.Add(this, &Tovu_FullButton::DisableButton);
}

void Tovu_FullButton::PlayClickButtonSound() const {
  if (EnableClickAudio) TovuSettings::PlayButtonSound();
}

}  // namespace Tovu
