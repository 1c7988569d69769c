/*
 * Lays out and draws a string in its object's box, and answers questions about carets, links and
 * selections. Callers may change the public fields at any time; nothing is told of it, so
 * DropStale compares them with a cached copy before a cached result is used. Layouts and preferred
 * sizes are then made on demand. Once a text has held still for a few frames, OnLateUpdate reports
 * missing glyphs, overflow and unreadable sizes.
 */
#include "engine/text/Text.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Fields.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextPainter.h"

namespace engine {
namespace {

/// A text is judged once layouts and first-run hooks have stopped changing it.
constexpr int FRAMES_TO_SETTLE = 3;
/// In canvas pixels.
constexpr float SMALLEST_READABLE_SIZE = 16;

Rect Moved(Rect rect, Vec2 by) { return {rect.X + by.x, rect.Y + by.y, rect.Width, rect.Height}; }

}  // namespace

ENGINE_COMPONENT(Text);

Text::Text() = default;
Text::~Text() = default;

void Text::Bind(Fields& fields) {
  Graphic::Bind(fields);
  fields("Text", Content);
  fields("Font", Font);
  fields("FontSize", FontSize);
  fields("Bold", Bold);
  fields("Italic", Italic);
  fields("Underline", Underline);
  fields("Align", Align);
  fields("VerticalAlign", VerticalAlign);
  fields("LineSpacing", LineSpacing);
  fields("Wrap", Wrap);
  fields("AutoSize", AutoSize);
  fields("MinFontSize", MinFontSize);
  fields("Ellipsis", Ellipsis);
  fields("Rich", Rich);
  fields("RightToLeft", RightToLeft);
  fields("MayOverflow", MayOverflow);
  fields("OutlineWidth", OutlineWidth);
  fields("OutlineColor", OutlineColor);
  fields("ShadowOffset", ShadowOffset);
  fields("ShadowColor", ShadowColor);
  fields("CurveRadius", CurveRadius);
}

std::string Text::Escape(std::string_view text) { return RichText::Escape(text); }

// Drops just what a change can affect. New content, format or fonts drop everything. From a box of
// 200x50, going to 200x80 drops the layout alone, while going to 180x50 also drops the preferred
// height, which depends on wrapping; the preferred width does not depend on the box.
void Text::DropStale(Vec2 box) const {
  const TextFormat& format = *this;
  const bool sameText = _cache.Content == Content && _cache.Format == format && _cache.FontsVersion == Fonts::Version();
  if (sameText && _cache.Box == box) return;
  if (!sameText) {
    _cache.Content = Content;
    _cache.Format = format;
    _cache.FontsVersion = Fonts::Version();
    _cache.PreferredWidth.reset();
  }
  if (!sameText || _cache.Box.x != box.x) _cache.PreferredHeight.reset();
  _cache.Box = box;
  // The text has to settle again before it is judged.
  _cache.FramesUnchanged = 0;
  _cache.Layout.reset();
}

// There is room for one layout, so asking for another box, or asking after a change, destroys the
// previous one and ends any reference to it.
const TextLayout& Text::LayoutIn(Vec2 box) const {
  DropStale(box);
  if (!_cache.Layout) _cache.Layout = std::make_unique<TextLayout>(Content, _cache.Format, box);
  return *_cache.Layout;
}

const TextLayout& Text::Layout() const { return LayoutIn(Object()->Size()); }

const std::string& Text::Shown() const { return Layout().Plain(); }

// Leaves the cache alone, so other content can be measured in this text's format.
Vec2 Text::Measure(std::string_view content, std::optional<float> width) const {
  return TextLayout::Measure(content, *this, width);
}

float Text::PreferredWidth() const {
  DropStale(Object()->Size());
  // Measured without a width, so the box does not limit the result.
  if (!_cache.PreferredWidth) _cache.PreferredWidth = Measure(Content).x;
  return *_cache.PreferredWidth;
}

float Text::PreferredHeight() const {
  DropStale(Object()->Size());
  if (!_cache.PreferredHeight) _cache.PreferredHeight = Content.empty() ? 0 : Measure(Content, _cache.Box.x).y;
  return *_cache.PreferredHeight;
}

std::optional<std::string> Text::LinkAt(Vec2 point) const {
  // Layout coordinates start at the box's lowest corner. With that corner at (-50, -20), the local
  // point (-40, -10) becomes (10, 10). The methods below convert in the same way, or back.
  return Layout().LinkAt(point - Object()->LocalRect().Min());
}

Rect Text::CaretAt(size_t offset) const { return Moved(Layout().CaretAt(offset), Object()->LocalRect().Min()); }

size_t Text::OffsetAt(Vec2 point) const { return Layout().OffsetAt(point - Object()->LocalRect().Min()); }

std::vector<Rect> Text::SelectionBoxes(size_t start, size_t end) const {
  std::vector<Rect> boxes = Layout().SelectionBoxes(start, end);
  for (Rect& box : boxes) box = Moved(box, Object()->LocalRect().Min());
  return boxes;
}

std::vector<GlyphQuad> Text::GlyphQuads() const {
  std::vector<GlyphQuad> quads;
  for (const PlacedGlyph& glyph : Layout().Glyphs()) {
    quads.push_back(TextPainter::QuadOf(glyph, Object()->LocalRect(), CurveRadius));
  }
  return quads;
}

void Text::Draw(DrawList& list, const Rect& rect, engine::Color color) {
  if (Content.empty()) return;
  const TextLayout& layout = LayoutIn(rect.Size());
  // The last argument is how far the text shrank to fit: 0.75 for a size of 40 laid out at 30.
  TextPainter(list, layout, *this, rect, layout.FontSize() / FontSize).Paint(color);
}

void Text::OnLateUpdate() {
  DropStale(Object()->Size());
  // The count stops at the limit, so a text is reported once and not again until it changes. The
  // frame that notices a change already counts as the first.
  if (_cache.FramesUnchanged < FRAMES_TO_SETTLE && ++_cache.FramesUnchanged == FRAMES_TO_SETTLE) ReportProblems();
}

void Text::ReportProblems() const {
  if (Content.empty()) return;
  const TextLayout& layout = Layout();
  for (char32_t character : layout.MissingCharacters()) {
    Problems::Report(fmt::format("No font has U+{:04X}, in {}", static_cast<uint32_t>(character), Object()->Path()));
  }
  // Missing characters are reported even so; this silences the complaints about size alone.
  if (MayOverflow) return;
  // A text set at 12 is not blamed for its own size, but one that shrank from 40 to 14 is. If it
  // overflows as well, the report below covers it.
  if (layout.FontSize() < std::min(FontSize, SMALLEST_READABLE_SIZE) && !layout.Overflows()) {
    Problems::Report(fmt::format("The text of {} is too small to read: it shrank from {:.0f} to {:.1f}",
                                 Object()->Path(), FontSize, layout.FontSize()));
  }
  if (!layout.Overflows()) return;
  Problems::Report(fmt::format("The text of {} overflows: it takes {:.0f}x{:.0f} in a box of {:.0f}x{:.0f}",
                               Object()->Path(), layout.Size().x, layout.Size().y, _cache.Box.x, _cache.Box.y));
}

}  // namespace engine
