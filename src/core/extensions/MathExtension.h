/*
 * Compares floats with a tolerance and does small vector sums.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Math.h"

inline namespace MathExtension {

/// Equal but for rounding.
inline bool Approximately(float a, float b) {
  // Scales with the larger operand: near 1000 the tolerance is about 0.001, so 1000 and 1000.0005
  // count as equal, while 1 and 1.0005 don't.
  constexpr float RELATIVE_TOLERANCE = 1e-6f;
  // For two zeros the relative part is 0 and the strict comparison would fail, so this floor keeps
  // them equal.
  constexpr float ABSOLUTE_TOLERANCE = 8 * std::numeric_limits<float>::denorm_min();
  return std::abs(b - a) < std::max(RELATIVE_TOLERANCE * std::max(std::abs(a), std::abs(b)), ABSOLUTE_TOLERANCE);
}

}  // namespace MathExtension

inline namespace Vector3Extension {

inline engine::Vec3 Subtract(engine::Vec3 a, engine::Vec3 b) { return a - b; }
inline engine::Vec3 Offset(engine::Vec3 vector, float x, float y, float z) { return vector + engine::Vec3(x, y, z); }

}  // namespace Vector3Extension
