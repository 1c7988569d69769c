/*
 * Shows progress on a slider and a text, either at once or through tweens that move the fill and
 * the count separately.
 */
#include "home/CountBar.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"

using namespace engine;

CountBar::CountBar(ObjectRef slider, ObjectRef label) : _slider(slider->Get<Slider>()), _text(label->Get<Text>()) {}

void CountBar::Show(int count, int total, float fill) const {
  _slider->SetValue(fill);
  ShowCount(count, total);
}

Tween CountBar::FillTo(float fill, float seconds) const { return tween::SliderValue(_slider, fill, seconds); }

Tween CountBar::Count(int from, int to, int total, float seconds) const {
  // The copy of the bar lets the tween outlive this object. Rounding gives whole counts: halfway
  // from 10 to 13 shows 12.
  return tween::Value(_text, 0, 1, seconds, [bar = *this, from, to, total](float t) {
    bar.ShowCount(static_cast<int>(std::lround(std::lerp(from, to, t))), total);
  });
}

void CountBar::ShowCount(int count, int total) const { _text->Content = fmt::format("{}/{}", count, total); }
