#pragma once

#include <algorithm>

#include "engine/base/Math.h"

namespace engine {

/// The game's area of the window, in pixels from its bottom left corner.
class Screen {
 public:
  static constexpr int DESIGN_WIDTH = 750;
  static constexpr int DESIGN_HEIGHT = 1334;

  /// What a notch and a gesture bar take away, for trying out a phone's layout.
  static inline float InsetTop = 0;
  static inline float InsetBottom = 0;

  static int Width() { return _width; }
  static int Height() { return _height; }
  static Vec2 Size() { return Vec2(_width, _height); }
  /// The part that no notch or rounded corner covers: on a desktop, all of it.
  static Rect SafeArea() { return {0, InsetBottom, Size().x, Size().y - InsetTop - InsetBottom}; }
  /// Pixels per design unit when the whole design just fits.
  static float Scale() { return std::min(Size().x / DESIGN_WIDTH, Size().y / DESIGN_HEIGHT); }

  /// The window calls this; a run without one calls it itself.
  static void SetSize(int width, int height) {
    _width = std::max(width, 1);
    _height = std::max(height, 1);
  }

 private:
  static inline int _width = DESIGN_WIDTH;
  static inline int _height = DESIGN_HEIGHT;
};

}  // namespace engine
