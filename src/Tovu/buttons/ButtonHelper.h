#pragma once

#include "engine/ui/Button.h"

/// Stands beside one of the game's `Button`s: it fades under the finger, a click sounds, a second quick click is held
/// off, and it can pulse.
class ButtonHelper : public engine::Component, public engine::PressHandler {
 public:
  bool EnableClickAudio = true;
  bool PreventQuickClickEnable = true;
  float PreventQuickClickDuration = 0.2f;

  engine::Handle<engine::Button> Button() const { return Get<engine::Button>(); }
  bool EnableClickFade() const { return _enableClickFade; }
  /// Turning the fade off makes the button opaque at once.
  void SetEnableClickFade(bool enable);
  /// Swells twice every 3.6 s, for as long as the button exists.
  void PlayLoopBreathAnim(float maxScale);

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;
  void PlayClickButtonSound() const;
  void DisableButtonQuickTouch() const;
  void SetAlpha(float alpha);

  bool _enableClickFade = true;
  bool _faded = false;
};
