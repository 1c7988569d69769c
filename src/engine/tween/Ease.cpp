#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

#include <glm/gtx/easing.hpp>

#include "engine/scene/Fields.h"

namespace engine {
namespace {

/// The "in" form of each family of three in `Ease`. The other two are mirrored from it.
constexpr float (*EASE_IN[])(float) = {
    [](float t) { return glm::sineEaseIn(t); },   [](float t) { return glm::quadraticEaseIn(t); },
    [](float t) { return glm::cubicEaseIn(t); },  [](float t) { return glm::quarticEaseIn(t); },
    [](float t) { return glm::backEaseIn(t); },   [](float t) { return glm::elasticEaseIn(t); },
    [](float t) { return glm::bounceEaseIn(t); },
};

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
  const int index = static_cast<int>(ease) - 1;
  const auto in = EASE_IN[index / 3];
  switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

void Curve::Bind(Fields& fields) { fields("Keys", Keys); }

float Curve::operator()(float time) const {
  if (Keys.empty()) return time;
  if (time <= Keys.front().x) return Keys.front().y;
  if (time >= Keys.back().x) return Keys.back().y;

  const auto slope = [&](size_t from) {
    return (Keys[from + 1].y - Keys[from].y) / std::max(Keys[from + 1].x - Keys[from].x, 1e-6f);
  };
  // The harmonic mean of the slopes on both sides keeps each piece between its two keys.
  const auto tangent = [&](size_t key) {
    const float before = slope(key == 0 ? 0 : key - 1), after = slope(std::min(key, Keys.size() - 2));
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
  };
  size_t i = 0;
  while (Keys[i + 1].x < time) ++i;
  const float span = Keys[i + 1].x - Keys[i].x, t = (time - Keys[i].x) / span;
  const float bend = t * (1 - t) * span * (tangent(i) * (1 - t) - tangent(i + 1) * t);
  return Lerp(Keys[i].y, Keys[i + 1].y, t * t * (3 - 2 * t)) + bend;
}

}  // namespace engine
