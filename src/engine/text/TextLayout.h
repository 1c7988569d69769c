#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Sprite.h"
#include "engine/text/RichText.h"
#include "engine/text/TextFormat.h"

using PangoFont = struct _PangoFont;
using PangoLayout = struct _PangoLayout;
using PangoLayoutLine = struct _PangoLayoutLine;
using PangoGlyphItem = struct _PangoGlyphItem;

namespace engine {

/// Something visible in a laid-out text: a glyph or an inline sprite.
struct PlacedGlyph {
  /// Null for a sprite, and for a character that no font has. It lives as long as the layout.
  PangoFont* Font = nullptr;
  uint32_t Id = 0;
  SpriteRef Picture;
  /// On the baseline.
  Vec2 Origin{0, 0};
  Rect Ink;
  const TextSpan* Span = nullptr;
  /// An emoji or sprite: it takes neither the text's colour nor its outline.
  bool HasOwnColors = false;
};

/// The place that a stretch of one span takes on one line.
struct PlacedRun {
  Rect Box;
  float Baseline = 0;
  const TextSpan* Span = nullptr;
  bool Underlined = false;
};

/// A text shaped, broken into lines and placed in a box. Positions are in the box's units, from its bottom left
/// corner. It needs no GL.
class TextLayout {
 public:
  /// A line's height in font sizes. It is the same for every script, so a fallback font never moves a line.
  static constexpr float LINE_HEIGHT = 1.25f;

  TextLayout(std::string_view source, const TextFormat& format, Vec2 box);
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;
  ~TextLayout();

  /// The size that the text asks for at its full font size; `width` limits the lines of a text that wraps.
  static Vec2 Measure(std::string_view source, const TextFormat& format, std::optional<float> width);

  const std::string& Plain() const { return _text.Plain; }
  const std::vector<PlacedGlyph>& Glyphs() const { return _glyphs; }
  const std::vector<PlacedRun>& Runs() const { return _runs; }
  /// After shrinking.
  float FontSize() const;
  /// Box units per unit of the glyphs' fonts.
  float Scale() const { return _scale; }
  Vec2 Size() const { return _size; }
  int LineCount() const { return static_cast<int>(_lines.size()); }
  bool Overflows() const { return _overflows; }
  const std::vector<char32_t>& MissingCharacters() const { return _missing; }

  // Offsets are bytes into `Plain`.
  /// A box without width, as high as the line.
  Rect CaretAt(size_t offset) const;
  size_t OffsetAt(Vec2 point) const;
  /// The caret position after or before this one; a letter with its marks is one step.
  size_t StepCaret(size_t offset, bool forward) const;
  std::vector<Rect> SelectionBoxes(size_t start, size_t end) const;
  /// The id of the link at this point.
  std::optional<std::string> LinkAt(Vec2 point) const;

 private:
  struct Line {
    Rect Box;
    float Baseline = 0;
  };

  TextLayout(std::string_view source, const TextFormat& format);
  void ApplyAttributes();
  /// Breaks the lines for this font size and measures them.
  void Flow(float fontSize, std::optional<float> width);
  bool Fits(Vec2 box) const;
  void Shrink(Vec2 box, std::optional<float> width);
  void Cut(Vec2 box);
  void Place(Vec2 box);
  void PlaceRun(const PangoGlyphItem& run, const Line& line, float& x);
  PangoLayoutLine* PangoLine(size_t index) const;
  float FromPango(int units) const;

  TextFormat _format;
  RichText _text;
  PangoLayout* _layout = nullptr;
  float _scale = 1;
  Vec2 _size{0, 0};
  bool _overflows = false;
  std::vector<Line> _lines;
  std::vector<PlacedGlyph> _glyphs;
  std::vector<PlacedRun> _runs;
  std::vector<char32_t> _missing;
};

}  // namespace engine
