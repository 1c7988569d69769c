#pragma once

#include <functional>

#include "engine/base/Math.h"
#include "engine/tween/Tween.h"

/// The small motions that several level screens use.
class Motions {
 public:
  /// A counter's icon gives way as something lands in it.
  static void Bump(engine::ObjectRef icon);
  /// Pops the letters of a title in, one after another.
  static void SpellOut(engine::ObjectRef label);
  static engine::Tween Count(engine::Lifetime owner, int from, int to, float duration, std::function<void(int)> show);
  /// Along one cubic curve in the parent's space.
  static engine::Tween Arc(engine::ObjectRef object, engine::Vec3 control1, engine::Vec3 control2, engine::Vec3 end,
                           float duration);
  /// A whole number from `-reach` to just below `reach`, and a point of two of them.
  static float Jitter(int reach);
  static engine::Vec3 Scatter(int reachX, int reachY);
};
