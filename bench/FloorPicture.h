#pragma once

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

namespace bench {

/// The floor's picture: one full-screen backdrop and 200 blended quads, from one texture.
struct FloorPicture {
  static constexpr int QUADS = 200;
  static constexpr int QUAD_WIDTH = 75, QUAD_HEIGHT = 133;

  /// The backdrop at the left, and the quads' picture at the top right.
  static engine::Bitmap Atlas();
  static engine::Rect BackdropUv();
  static engine::Rect QuadUv();
  /// In screen pixels. Every quad moves in every frame.
  static engine::Rect QuadAt(int index, int frame);
};

}  // namespace bench
