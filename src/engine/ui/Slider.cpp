/*
 * Keeps a value within a range and shows its share of that range through the anchors of a knob and
 * a fill. Presses and drags become a position along the track, which goes through `SetValue` like
 * a change from code. The late update redraws when the share differs from the one last shown.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {

ENGINE_COMPONENT(Slider);

void Slider::Bind(Fields& fields) {
  Control::Bind(fields);
  // Looked up first, as the default for the field bound next.
  Fill = Find("Fill") ? Find("Fill") : Find("Fill Area/Fill");
  fields("Fill", Fill);
  fields("Knob", Knob);
  fields("MinValue", MinValue);
  fields("MaxValue", MaxValue);
  fields("Value", _value);
}

void Slider::OnCreate() { Show(); }

void Slider::OnLateUpdate() {
  // The range may have been changed.
  if (NormalizedValue() != _shown) Show();
}

void Slider::SetValue(float value) {
  // The inner `max` keeps the bounds in order for `std::clamp` when `MaxValue` is below
  // `MinValue`.
  value = std::isnan(value) ? MinValue : std::clamp(value, MinValue, std::max(MinValue, MaxValue));
  if (value == _value) return;
  _value = value;
  Show();
  OnValueChanged(value);
}

float Slider::NormalizedValue() const {
  return MaxValue > MinValue ? Clamp01((_value - MinValue) / (MaxValue - MinValue)) : 0;
}

void Slider::Show() {
  _shown = NormalizedValue();
  if (Knob) Knob->AnchorMin.x = Knob->AnchorMax.x = _shown;
  if (!Fill) return;
  if (const Handle<Image> image = Fill->Get<Image>(); image && image->Type == ImageType::Filled) {
    image->FillAmount = _shown;
  } else {
    Fill->AnchorMin.x = 0;
    Fill->AnchorMax.x = _shown;
  }
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  // The value jumps to the finger at once, without waiting for a drag.
  OnDrag(event);
}

DragInterest Slider::InterestIn(Vec2) const { return Reacts() ? DragInterest::Wanted : DragInterest::None; }

void Slider::OnDrag(const PointerEvent& event) {
  if (!Reacts()) return;
  const SceneObject& track = *(Knob ? Knob->Parent() : Object());
  const Rect rect = track.LocalRect();
  // On a track from -50 with a width of 200, a finger at 0 is a quarter along: 2.5 in a range of 0
  // to 10.
  SetValue(Lerp(MinValue, MaxValue, (Canvas::ScreenToLocal(track, event.Position).x - rect.X) / rect.Width));
}

}  // namespace engine
