#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Control.h"

namespace engine {

/// A value shown as a bar that grows from the left. Most are only read, so it is not `Interactable` by default.
class Slider : public Control, public DragHandler {
 public:
  Slider() { Interactable = PressEffect = false; }

  Event<float> OnValueChanged;
  float MinValue = 0;
  float MaxValue = 1;
  /// Spans the value's share of its parent's width, or is filled that far if it is a filled image. By default the child
  /// "Fill" or "Fill Area/Fill".
  ObjectRef Fill;
  /// Anchored at the value's place along its parent. Optional.
  ObjectRef Knob;

  float Value() const { return _value; }
  /// Clamps to the range, and raises `OnValueChanged` if that is a change.
  void SetValue(float value);
  /// From 0 to 1.
  float NormalizedValue() const;

  bool TakesPresses() const override { return Interactable; }
  void OnPointerDown(const PointerEvent& event) override;
  DragInterest InterestIn(Vec2 travel) const override;
  void OnDrag(const PointerEvent& event) override;

 private:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void OnLateUpdate() override;
  void Show();

  float _value = 0;
  float _shown = -1;
};

}  // namespace engine
