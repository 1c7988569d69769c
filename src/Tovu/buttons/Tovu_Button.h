#pragma once

#include "engine/ui/Button.h"

namespace Tovu {

enum class ButtonPreventClickType {
  /// After each click the button is off for `PreventDuration`.
  Repeatedly = 0,
  /// The first click disables the button.
  OnlyOnce = 1,
  None = 2,
};

/// Stands beside a `Button`: its child "Content" sinks and dims under the finger, a click sounds and vibrates, and
/// repeated clicks are held off.
class Tovu_Button : public engine::Component, public engine::PressHandler {
 public:
  bool EnableClickAudio = true;
  bool EnableVibration = true;
  /// Of "Content", while pressed and while disabled.
  float ClickAlpha = 0.3f;
  float DisableAlpha = 1;
  ButtonPreventClickType PreventClickType = ButtonPreventClickType::Repeatedly;
  float PreventDuration = 0.2f;
  bool UsePressDownEffect = true;
  float DownOffset = 4;

  engine::Event<> OnPointerDownEvenet;
  engine::Event<> OnPointerUpEvent;

  engine::Handle<engine::Button> Button() const { return Get<engine::Button>(); }
  void DisableButton();
  void EnableButton();

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;

  void PlayClickButtonSound() const;
  void PlayVibration() const;
  void GuardRepeatedClicks();
  void SetContentAlpha(float alpha);

  engine::ObjectRef _content;
  engine::Vec2 _contentOrigin{0};
  bool _sunk = false;
};

}  // namespace Tovu
