/*
 * Evaluates curves by repeated interpolation: a quadratic blends points on two lines, and a cubic
 * blends two quadratics. The tangent comes from the cubic's derivative instead, and there `t` is
 * not clamped.
 */
#include "Tovu/motion/Bezier.h"

#include <algorithm>

namespace Brisko::Bezier {
namespace {

constexpr float MIN_TANGENT_LENGTH = 1e-5f;

glm::vec2 Lerp(glm::vec2 from, glm::vec2 to, float t) { return glm::mix(from, to, std::clamp(t, 0.f, 1.f)); }

}  // namespace

glm::vec2 EvaluateQuadratic(glm::vec2 a, glm::vec2 b, glm::vec2 c, float t) {
  return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}

glm::vec2 EvaluateCubic(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d, float t) {
  return Lerp(EvaluateQuadratic(a, b, c, t), EvaluateQuadratic(b, c, d, t), t);
}

glm::vec2 Tangent(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d, float t) {
  // Written over the differences of the points, so that equal points give exactly zero however far out they lie.
  const float u = 1 - t;
  // For points at x = 0, 1, 2, 3 on a line and t = 0.5 this is 0.75 + 1.5 + 0.75 = 3 along x,
  // which is then scaled to length 1.
  const glm::vec2 derivative = 3 * u * u * (b - a) + 6 * u * t * (c - b) + 3 * t * t * (d - c);
  const float length = glm::length(derivative);
  return length > MIN_TANGENT_LENGTH ? derivative / length : glm::vec2(0);
}

std::vector<glm::vec2> GetSegmentPointCubic(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, int resolution) {
  const int count = std::max(resolution, 2);
  std::vector<glm::vec2> points;
  points.reserve(count);
  for (int i = 0; i < count; ++i) {
    // Five points give t = 0, 0.25, 0.5, 0.75 and 1, both ends included. The minimum of two keeps
    // the divisor above zero.
    points.push_back(EvaluateCubic(a, b, c, d, static_cast<float>(i) / static_cast<float>(count - 1)));
  }
  return points;
}

}  // namespace Brisko::Bezier
