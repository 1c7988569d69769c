#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// A stretch of text with one look.
struct TextSpan {
  /// Byte offsets into `RichText::Plain`.
  size_t Start = 0, End = 0;
  std::optional<Color> Tint;
  /// Relative to the text's font size.
  float Scale = 1;
  bool Bold = false, Italic = false, Underline = false;
  std::optional<std::string> Link;
  /// If not empty, the span is one placeholder character that this sprite replaces.
  std::string SpriteKey;
};

/// A text with its tags taken out. Anything that is not one of these tags is shown as it stands:
///
///     <b> <i> <u> <color=#RRGGBB[AA]> <size=40> <size=80%> <link="id">    each closed as in </b>
///     <sprite="Key.png">
///     <sprite="Set" name="7">                                             the sprite "Fonts/Set/7.png"
///     <br> <lt>                                                           a line break and a "<"
struct RichText {
  /// Always valid UTF-8.
  std::string Plain;
  /// In order, covering all of `Plain`.
  std::vector<TextSpan> Spans;

  static RichText Parse(std::string_view source, float fontSize);
  static RichText WithoutTags(std::string_view source);
  /// Makes a text from outside, such as another player's name, safe to put among tags.
  static std::string Escape(std::string_view text);

  /// The span that holds this byte of a text that is not empty.
  const TextSpan& SpanAt(size_t offset) const;
};

}  // namespace engine
