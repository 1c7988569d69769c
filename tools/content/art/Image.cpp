/*
 * Lends an image's pixels to cairo, cuts and halves them, and encodes them as PNG. Pixels stay
 * multiplied by alpha until EncodePng divides it out.
 */
#include "tools/content/art/Image.h"

#include <algorithm>
#include <stdexcept>

#include <png.h>

namespace content {

Cairo Image::Draw() {
  cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(Pixels.data()),
                                                                 CAIRO_FORMAT_ARGB32, Width, Height, Width * 4);
  Cairo context(cairo_create(surface), cairo_destroy);
  // The context keeps its own reference to the surface. Pixels must not be resized or freed while
  // the context is in use.
  cairo_surface_destroy(surface);
  return context;
}

Image Image::Cropped(int x, int y, int width, int height) const {
  Image part(width, height);
  for (int row = 0; row < height; ++row) std::copy_n(&Pixels[size_t(y + row) * Width + x], width, &part.At(0, row));
  return part;
}

Image Image::Halved() const {
  // Two channels are summed at a time, with room between them for the carry.
  constexpr uint32_t ALTERNATE = 0x00ff00ff;
  // Two in each lane rounds to nearest: 10, 10, 11 and 11 add up to 42, and 44 >> 2 is 11.
  constexpr uint32_t ROUNDING = 0x00020002;
  Image half(Width / 2, Height / 2);
  for (int y = 0; y < half.Height; ++y) {
    for (int x = 0; x < half.Width; ++x) {
      uint32_t low = ROUNDING;
      uint32_t high = ROUNDING;
      for (const uint32_t pixel :
           {At(2 * x, 2 * y), At(2 * x + 1, 2 * y), At(2 * x, 2 * y + 1), At(2 * x + 1, 2 * y + 1)}) {
        low += pixel & ALTERNATE;
        high += pixel >> 8 & ALTERNATE;
      }
      // The mask drops bits that the shift brings down from the upper lane.
      half.At(x, y) = (low >> 2 & ALTERNATE) | (high >> 2 & ALTERNATE) << 8;
    }
  }
  return half;
}

std::string Image::EncodePng() const {
  std::vector<uint8_t> rgba(Pixels.size() * 4);
  for (size_t i = 0; i < Pixels.size(); ++i) {
    const uint32_t alpha = Pixels[i] >> 24;
    // A clear pixel stays all zero, which also avoids dividing by zero.
    if (alpha == 0) continue;
    for (int channel = 0; channel < 3; ++channel) {
      const uint32_t value = Pixels[i] >> (16 - 8 * channel) & 255;
      // Half of alpha is added to round: value 64 at alpha 128 gives (16320 + 64) / 128 = 128.
      rgba[i * 4 + channel] = alpha == 255 ? value : std::min(255U, (value * 255 + alpha / 2) / alpha);
    }
    rgba[i * 4 + 3] = alpha;
  }
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = uint32_t(Width),
                .height = uint32_t(Height),
                .format = PNG_FORMAT_RGBA,
                .flags = PNG_IMAGE_FLAG_FAST};
  // This is an upper bound; the call replaces it with the length written.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, rgba.data(), 0, nullptr))
    throw std::runtime_error(png.message);
  bytes.resize(size);
  return bytes;
}

}  // namespace content
