#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <cairo.h>

namespace content {

using Cairo = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Pixels as cairo has them: rows from the top, each pixel 0xAARRGGBB with the colour multiplied by alpha.
struct Image {
  int Width = 0;
  int Height = 0;
  std::vector<uint32_t> Pixels;

  Image() = default;
  Image(int width, int height) : Width(width), Height(height), Pixels(size_t(width) * height) {}

  uint32_t& At(int x, int y) { return Pixels[size_t(y) * Width + x]; }
  uint32_t At(int x, int y) const { return Pixels[size_t(y) * Width + x]; }

  /// A context that draws into these pixels.
  Cairo Draw();
  Image Cropped(int x, int y, int width, int height) const;
  /// Half as wide and high, each pixel the mean of four.
  Image Halved() const;
  std::string EncodePng() const;
};

}  // namespace content
