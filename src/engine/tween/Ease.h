#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Fields;

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// How far along a move is when `t` of its time, from 0 to 1, has passed.
float Evaluate(Ease ease, float t);

/// A smooth curve through points (time, value) that never overshoots them. In a template: `{Keys: [[0, 0], [1, 1]]}`.
struct Curve {
  /// In the order of their times. With none the value is the time.
  std::vector<Vec2> Keys;

  void Bind(Fields& fields);
  float operator()(float time) const;
};

}  // namespace engine
