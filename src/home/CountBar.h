#pragma once

#include "engine/base/Handle.h"
#include "engine/tween/Tween.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

/// A progress bar and its label, such as "14/20". The two need not agree: a label may count past its total.
class CountBar {
 public:
  CountBar() = default;
  CountBar(engine::ObjectRef slider, engine::ObjectRef label);

  void Show(int count, int total, float fill) const;
  engine::Tween FillTo(float fill, float seconds) const;
  engine::Tween Count(int from, int to, int total, float seconds) const;

 private:
  void ShowCount(int count, int total) const;

  engine::Handle<engine::Slider> _slider;
  engine::Handle<engine::Text> _text;
};
