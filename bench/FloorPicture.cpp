/*
 * Defines the picture that both the plain GL floor and the engine cases draw. One atlas holds a
 * banded backdrop and a fading oval, and the Uv methods give their places as fractions of its
 * size. QuadAt depends on index and frame alone, so both sides get the same layout.
 */
#include "bench/FloorPicture.h"

#include "bench/Bench.h"

namespace bench {
namespace {

constexpr int ATLAS_WIDTH = 1024;
constexpr int QUAD_LEFT = 800;

}  // namespace

engine::Bitmap FloorPicture::Atlas() {
  engine::Bitmap atlas(ATLAS_WIDTH, SCREEN_HEIGHT);
  for (int y = 0; y < SCREEN_HEIGHT; ++y) {
    // The shifted sum peaks at 128 + 83 + 16 = 227, so it stays within its byte.
    for (int x = 0; x < QUAD_LEFT - 2; ++x) atlas.At(x, y) = 0xff4000c0 | (0x80 + y / 16 + x / 50 % 2 * 16) << 8;
  }
  // An orange oval that fades towards its edge.
  for (int y = 0; y < QUAD_HEIGHT; ++y) {
    for (int x = 0; x < QUAD_WIDTH; ++x) {
      const float distance = glm::length(engine::Vec2(x, y) / engine::Vec2(QUAD_WIDTH, QUAD_HEIGHT) - 0.5f);
      // Full up to a distance of 0.375, half at 0.4375 and gone at 0.5.
      const auto alpha = static_cast<uint32_t>(255 * engine::Clamp01(4 - 8 * distance));
      atlas.At(QUAD_LEFT + x, y) = alpha << 24 | alpha << 16 | alpha / 2 << 8;
    }
  }
  return atlas;
}

engine::Rect FloorPicture::BackdropUv() { return {0, 0, float{SCREEN_WIDTH} / ATLAS_WIDTH, 1}; }

engine::Rect FloorPicture::QuadUv() {
  return {float{QUAD_LEFT} / ATLAS_WIDTH, 0, float{QUAD_WIDTH} / ATLAS_WIDTH, float{QUAD_HEIGHT} / SCREEN_HEIGHT};
}

// Index 57 in frame 10 is column 7, row 5, with a sway of 0.6: x is 525.6 and y is 5 * 1201 / 19 +
// 0.6, about 316.7.
engine::Rect FloorPicture::QuadAt(int index, int frame) {
  constexpr int COLUMNS = 10, ROWS = QUADS / COLUMNS, SWAY_FRAMES = 8;
  const int column = index % COLUMNS, row = index / COLUMNS;
  const float sway = 0.3f * static_cast<float>(frame % SWAY_FRAMES);
  return {static_cast<float>(column * QUAD_WIDTH) + sway,
          static_cast<float>(row * (SCREEN_HEIGHT - QUAD_HEIGHT)) / (ROWS - 1) + sway, QUAD_WIDTH, QUAD_HEIGHT};
}

}  // namespace bench
