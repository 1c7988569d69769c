#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/Math.h"

/// Colours from packed numbers and from text.
class ColorUtils {
 public:
  /// 0xRRGGBB
  static constexpr engine::Color RGB(int rgb) { return RGBA(static_cast<uint32_t>(rgb) << 8 | 0xFF); }
  /// 0xRRGGBBAA
  static constexpr engine::Color RGBA(uint32_t rgba) {
    return {Channel(rgba >> 24), Channel(rgba >> 16), Channel(rgba >> 8), Channel(rgba)};
  }
  /// Transparent black when the text is no colour.
  static engine::Color FromString(std::string_view colorStr) {
    return engine::Color::Parse(colorStr).value_or(RGBA(0));
  }

 private:
  static constexpr float Channel(uint32_t bits) { return static_cast<float>(bits & 0xFF) / 0xFF; }
};
