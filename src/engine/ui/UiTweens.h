#pragma once

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Image;
class Slider;
}  // namespace engine

/// The ready-made tweens of things on a canvas.
namespace engine::tween {

Tween Fade(Handle<Graphic> graphic, float alpha, float duration);
Tween Fade(Handle<CanvasGroup> group, float alpha, float duration);
Tween Tint(Handle<Graphic> graphic, Color color, float duration);
Tween FillAmount(Handle<Image> image, float amount, float duration);
Tween SliderValue(Handle<Slider> slider, float value, float duration);

}  // namespace engine::tween
