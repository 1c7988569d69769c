#pragma once

#include <array>
#include <string>
#include <vector>

#include "tools/content/Files.h"

namespace content {

/// A sprite as the art files describe it.
struct Drawing {
  std::string Key;
  std::string Source;
  std::string Atlas;
  double Width = 0;
  double Height = 0;
  /// Texels to a logical pixel in the 1x atlas.
  double Density = 1;
  double PixelsPerUnit = 100;
  std::array<double, 2> Pivot = {0.5, 0.5};
  /// Left, bottom, right, top.
  std::array<double, 4> Border = {};
  /// Whether empty margins are left out of the atlas.
  bool Trim = true;
  /// Plain SVG, except that an emoji is an image whose address is EMOJI_SCHEME and its characters.
  std::string Svg;
  /// Other keys that give this same sprite.
  std::vector<std::string> Aliases;
};

inline constexpr std::string_view EMOJI_SCHEME = "emoji:";

/// Reads every art file and expands its shapes, loops and formulas. The result is in the order of the keys.
std::vector<Drawing> ReadArt(const Folders& folders);

}  // namespace content
