#pragma once

#include "engine/base/Math.h"

namespace engine {

/// The part of the window that the game fills, in pixels from its bottom left corner.
struct Screen {
  static constexpr Vec2 DESIGN_SIZE{750, 1334};

  static inline int Width = 750;
  static inline int Height = 1334;
  /// What a notch and a gesture bar take away.
  static inline float InsetTop = 0;
  static inline float InsetBottom = 0;

  static Vec2 Size() { return {Width, Height}; }
  static Rect SafeArea() { return {0, InsetBottom, Size().x, Size().y - InsetTop - InsetBottom}; }
};

}  // namespace engine
