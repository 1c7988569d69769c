/*
 * Builds tweens for canvas objects, either directly on a field or through a getter and setter.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace engine::tween {

Tween Fade(Handle<Graphic> graphic, float alpha, float duration) {
  // Touches only the alpha, so a change to the other color channels during the fade is kept.
  const auto get = [=] { return graphic->Color.A; };
  const auto set = [=](float value) { graphic->Color.A = value; };
  return To(graphic, get, set, alpha, duration);
}

Tween Fade(Handle<CanvasGroup> group, float alpha, float duration) {
  return Field(group, &CanvasGroup::Alpha, alpha, duration);
}

Tween Tint(Handle<Graphic> graphic, Color color, float duration) {
  return Field(graphic, &Graphic::Color, color, duration);
}

Tween FillAmount(Handle<Image> image, float amount, float duration) {
  return Field(image, &Image::FillAmount, amount, duration);
}

Tween SliderValue(Handle<Slider> slider, float value, float duration) {
  const auto get = [=] { return slider->Value(); };
  // Going through `SetValue` clamps each step and raises `OnValueChanged` along the way.
  const auto set = [=](float now) { slider->SetValue(now); };
  return To(slider, get, set, value, duration);
}

}  // namespace engine::tween
