#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

/// What buttons, toggles, sliders and input fields share. One that is disabled or not interactable looks the same, and
/// still keeps touches from what lies behind it.
class Control : public Component, public PressHandler {
 public:
  bool Interactable = true;
  /// Gives way a little under the finger and springs back. Only the picture does; the object's scale is left alone.
  bool PressEffect = true;

  /// Running and interactable, in no group that forbids it.
  bool Reacts() const;
  bool IsPressed() const { return _pressed; }
  /// The factor by which a control of this size is drawn smaller just now.
  float PressScale(Vec2 size) const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  void Bind(Fields& fields) override;
  void OnDisable() override;

 private:
  void SetPressed(bool pressed);
  /// From 0 at rest to 1 when held; below 0 while it springs back.
  float PressDepth() const;

  bool _pressed = false;
  double _changedAt = 0;
  float _depthAtChange = 0;
};

}  // namespace engine
