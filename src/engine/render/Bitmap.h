#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in memory: rows from the top, each pixel 0xAARRGGBB with the colour already multiplied by alpha.
struct Bitmap {
  /// The largest picture that `Decode` accepts.
  static constexpr int MAX_SIDE = 8192;
  static constexpr int64_t MAX_PIXELS = 32 << 20;

  int Width = 0;
  int Height = 0;
  std::vector<uint32_t> Pixels;

  Bitmap() = default;
  Bitmap(int width, int height, uint32_t fill = 0)
      : Width(width), Height(height), Pixels(static_cast<size_t>(width) * height, fill) {}

  /// Decodes PNG or JPEG bytes. The size that they declare is checked before anything is decoded.
  static std::optional<Bitmap> Decode(std::string_view bytes, int maxSide = MAX_SIDE);
  static std::optional<Bitmap> Load(const std::filesystem::path& file);

  uint32_t& At(int x, int y) { return Pixels[static_cast<size_t>(y) * Width + x]; }
  uint32_t At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }

  /// Half as wide and high, each pixel the mean of four.
  Bitmap Halved() const;
  Bitmap Resized(int width, int height) const;
  /// The bytes of a file; empty on failure.
  std::string EncodePng() const;
  std::string EncodeJpeg(int quality) const;
};

}  // namespace engine
