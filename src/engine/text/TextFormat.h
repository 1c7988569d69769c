#pragma once

#include <string>

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// Everything but the words and the box that decides where a text's glyphs go.
struct TextFormat {
  /// A font family; empty for the game's own.
  std::string Font;
  float FontSize = 36;
  /// Extra bold. Other text is of medium weight.
  bool Bold = true;
  bool Italic = false;
  bool Underline = false;
  TextAlign Align = TextAlign::Center;
  TextVerticalAlign VerticalAlign = TextVerticalAlign::Middle;
  /// A factor on the distance between lines.
  float LineSpacing = 1;
  bool Wrap = true;
  /// Shrinks the text until it fits its box, but not below `MinFontSize`.
  bool AutoSize = true;
  /// Left at 0, half the font size.
  float MinFontSize = 0;
  /// Cuts what still does not fit and ends it with "…".
  bool Ellipsis = false;
  /// Whether the tags of `RichText` count.
  bool Rich = true;
  /// Makes every paragraph run from the right, and swaps left and right alignment. Without it, Arabic and Hebrew are
  /// still shaped and ordered properly. A text with no letter of theirs, such as a name, keeps its direction, and
  /// swaps its alignment only while the language is one of those.
  bool RightToLeft = false;

  bool operator==(const TextFormat&) const = default;
};

}  // namespace engine
