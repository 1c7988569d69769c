#pragma once

#include "engine/ui/Button.h"

namespace Tovu {

/// Stands beside the `Button` of a settings row: a click sound, a dimmed look while pressed, and no double taps.
class Tovu_SettingsBtn : public engine::Component, public engine::PressHandler {
 public:
  float ClickAlpha = 0.3f;
  float PreventDuration = 0.3f;

  engine::Handle<engine::Button> Button() const { return Get<engine::Button>(); }

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

 private:
  void Bind(engine::Fields& fields) override;
  void OnStart() override;
};

}  // namespace Tovu
