#pragma once

#include <string>
#include <string_view>

using PangoContext = struct _PangoContext;

namespace engine {

/// Which fonts draw what: the game's own face first, then one fallback for each further script.
class Fonts {
 public:
  static constexpr std::string_view DEFAULT_FAMILY = "M PLUS 2";

  /// A culture code such as "zh-Hant". It picks the regional forms of the glyphs that languages share.
  static void SetLanguage(std::string_view code);
  /// Appends a family to those tried when `font` lacks a glyph, unless it is among them.
  static void AddFallback(std::string_view font, std::string_view family);
  /// Changes whenever the same text might come out differently.
  static int Version();

  /// `family` followed by the fallbacks, separated by commas.
  static std::string WithFallbacks(std::string_view family);
  /// The family for Chinese characters; empty in Japanese, whose forms the game's own face has.
  static std::string_view HanFamily();
  static PangoContext* Context(bool rightToLeft);
};

}  // namespace engine
