/*
 * Turns a source text into lines, runs and glyphs placed in a box, with Pango doing the shaping
 * and line breaking. The private constructor parses the tags and sets up the Pango layout; the
 * public one and `Measure` build on it. After that the text keeps its shaping size, and `Flow`
 * only sets `_scale` and the wrapping width, then refills `_lines` and `_size`. The public
 * constructor flows, shrinks, breaks words or cuts as far as needed, and calls `Place` last, which
 * fills `_glyphs` and `_runs`. The caret, selection and link queries read these results and the
 * Pango layout.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <span>

#include <pango/pango.h>

#include "engine/base/Log.h"
#include "engine/text/Fonts.h"

namespace engine {
namespace {

/// Every text is shaped at this size and then scaled, so that all sizes share their fonts.
constexpr float SHAPING_SIZE = 64;
// In font sizes.
constexpr float CAPITAL_HEIGHT = 0.73f;
constexpr float SPRITE_HEIGHT = 1.1f;
/// Rounding must not wrap or shrink a text in a box that was sized to it.
constexpr float TOLERANCE = 0.5f;
constexpr float SHRINK_PRECISION = 0.5f;
/// Scripts that stack marks above and below their letters need their lines further apart.
constexpr float TALL_SCRIPT_SPACING = 1.12f;
/// In characters. A longer run of Korean is no word, and may break anywhere.
constexpr glong LONGEST_KOREAN_WORD = 8;
/// In characters, for Chinese and Japanese, which may break between any two.
constexpr glong SHORTEST_LAST_LINE = 4;

// The clamp keeps the product within an int: an infinite length becomes 1e9 and a negative one 0.
// A font size of 64 becomes 65536.
int ToPango(float units) { return static_cast<int>(std::clamp(units * PANGO_SCALE, 0.f, 1e9f)); }

bool IsKana(gunichar character) {
  const GUnicodeScript script = g_unichar_get_script(character);
  return script == G_UNICODE_SCRIPT_HIRAGANA || script == G_UNICODE_SCRIPT_KATAKANA;
}

// Counts full-width punctuation too, so that it does not split a run of Chinese, and a sentence
// that ends in "。" still ends in Han for `KeepEndingWhole`.
bool IsHan(gunichar character) {
  const bool isPunctuation =
      (character >= 0x3000 && character <= 0x303f) || (character >= 0xff00 && character <= 0xff60);
  return isPunctuation || g_unichar_get_script(character) == G_UNICODE_SCRIPT_HAN;
}

// Takes byte offsets, with `end` exclusive. The list owns the attribute afterwards, so callers
// must not free it.
void Insert(PangoAttrList* list, PangoAttribute* attribute, size_t start, size_t end) {
  attribute->start_index = static_cast<guint>(start);
  attribute->end_index = static_cast<guint>(end);
  pango_attr_list_insert(list, attribute);
}

/// The game's face has the Japanese forms of many Chinese characters, which would look wrong among the others.
void PickHanForms(PangoAttrList* list, const std::string& text) {
  if (Fonts::HanFamily().empty()) return;
  const char* start = text.c_str();
  for (const char* at = start; *at; at = g_utf8_next_char(at)) {
    // A single kana anywhere marks the text as Japanese, which keeps the forms of the game's face
    // throughout.
    if (IsKana(g_utf8_get_char(at))) return;
  }
  for (const char* at = start; *at;) {
    const char* end = at;
    while (*end && IsHan(g_utf8_get_char(end))) end = g_utf8_next_char(end);
    if (end > at) Insert(list, pango_attr_family_new(std::string(Fonts::HanFamily()).c_str()), at - start, end - start);
    // An empty run must still step over one character, or the loop would stay where it is.
    at = end > at ? end : g_utf8_next_char(at);
  }
}

/// Korean would break between any two syllables, but reads better when it breaks at its spaces.
void KeepKoreanWordsWhole(PangoAttrList* list, const std::string& text) {
  const char* start = text.c_str();
  for (const char* at = start; *at;) {
    const char* end = at;
    while (*end && g_unichar_get_script(g_utf8_get_char(end)) == G_UNICODE_SCRIPT_HANGUL) end = g_utf8_next_char(end);
    // Counted in characters, not bytes: eight syllables without a space stay together, while nine
    // may break anywhere, so that they cannot force a line wider than its box.
    if (end > at && g_utf8_pointer_to_offset(at, end) <= LONGEST_KOREAN_WORD) {
      Insert(list, pango_attr_allow_breaks_new(FALSE), at - start, end - start);
    }
    at = end > at ? end : g_utf8_next_char(at);
  }
}

/// Keeps a Chinese or Japanese sentence from leaving a character or two alone on its last line.
void KeepEndingWhole(PangoAttrList* list, const std::string& text) {
  const char* start = text.c_str();
  const glong length = g_utf8_strlen(start, -1);
  // With fewer than 8 characters, keeping 4 together would leave less than that for the line
  // before. In a text of 10, the break may come no later than after the sixth.
  if (length < 2 * SHORTEST_LAST_LINE) return;
  const char* ending = g_utf8_offset_to_pointer(start, length - SHORTEST_LAST_LINE);
  const gunichar last = g_utf8_get_char(g_utf8_offset_to_pointer(ending, SHORTEST_LAST_LINE - 1));
  if (IsHan(last) || IsKana(last)) Insert(list, pango_attr_allow_breaks_new(FALSE), ending - start, text.size());
}

// Reserves room for a sprite in the shaped text, in proportion to its picture: one of 100 by 50
// gets 140.8 by 70.4 at scale 1. Pango's y runs downwards, so the negative y puts the box above
// the baseline. A missing sprite takes no width, and `PlaceRun` then adds no glyph for it.
PangoAttribute* SpaceForSprite(const TextSpan& span) {
  const SpriteRef sprite = Sprite::Load(span.SpriteKey);
  if (!sprite) Problems::Report("Missing sprite in a text: " + span.SpriteKey);
  const float height = SHAPING_SIZE * span.Scale * SPRITE_HEIGHT;
  const PangoRectangle box{0, -ToPango(height), sprite ? ToPango(height * sprite->Size.x / sprite->Size.y) : 0,
                           ToPango(height)};
  return pango_attr_shape_new(&box, &box);
}

const PangoGlyphItem& RunOf(const GSList* link) { return *static_cast<const PangoGlyphItem*>(link->data); }

// Decodes with validation, so malformed bytes count as a character of no listed script instead of
// being read as a letter.
bool HasLettersOf(const std::string& text, std::initializer_list<GUnicodeScript> scripts) {
  for (const char* at = text.c_str(); *at; at = g_utf8_find_next_char(at, nullptr)) {
    const GUnicodeScript script = g_unichar_get_script(g_utf8_get_char_validated(at, -1));
    if (std::ranges::find(scripts, script) != scripts.end()) return true;
  }
  return false;
}

// Goes by the first script that Pango lists for the context's language. It lists none for a
// language it does not know, which counts as left to right.
bool IsLanguageRightToLeft() {
  const PangoScript* script = pango_language_get_scripts(pango_context_get_language(Fonts::Context(false)), nullptr);
  return script && (*script == PANGO_SCRIPT_ARABIC || *script == PANGO_SCRIPT_HEBREW);
}

TextAlign Opposite(TextAlign align) {
  if (align == TextAlign::Center) return align;
  return align == TextAlign::Left ? TextAlign::Right : TextAlign::Left;
}

}  // namespace

// Does what does not depend on the box; the lines are not measured until `Flow` is called.
// `_format` is an adjusted copy, so later steps must read it and not the caller's format for
// direction, alignment and line spacing.
TextLayout::TextLayout(std::string_view source, const TextFormat& format)
    : _format(format), _text(format.Rich ? RichText::Parse(source, format.FontSize) : RichText::WithoutTags(source)) {
  _format.RightToLeft =
      format.RightToLeft && HasLettersOf(_text.Plain, {G_UNICODE_SCRIPT_ARABIC, G_UNICODE_SCRIPT_HEBREW});
  // Alignment may swap without the direction: with `RightToLeft` set, a left-aligned Latin name
  // goes to the right while the language is Arabic, and stays left while it is English.
  if (_format.RightToLeft || (format.RightToLeft && IsLanguageRightToLeft())) _format.Align = Opposite(format.Align);
  if (HasLettersOf(_text.Plain, {G_UNICODE_SCRIPT_ARABIC, G_UNICODE_SCRIPT_DEVANAGARI, G_UNICODE_SCRIPT_THAI})) {
    _format.LineSpacing *= TALL_SCRIPT_SPACING;
  }
  _layout = pango_layout_new(Fonts::Context(_format.RightToLeft));
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, Fonts::WithFallbacks(format.Font).c_str());
  pango_font_description_set_weight(font, format.Bold ? PANGO_WEIGHT_ULTRABOLD : PANGO_WEIGHT_MEDIUM);
  pango_font_description_set_style(font, format.Italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  pango_font_description_set_absolute_size(font, ToPango(SHAPING_SIZE));
  pango_layout_set_font_description(_layout, font);
  pango_font_description_free(font);
  // With automatic direction, Pango would let a paragraph's first strong letter decide, and an
  // Arabic paragraph that opens with a Latin name would run from the left. Switched off, the
  // context's direction holds.
  pango_layout_set_auto_dir(_layout, !_format.RightToLeft);
  pango_layout_set_text(_layout, _text.Plain.c_str(), -1);
  ApplyAttributes();
}

// The steps go from mildest to harshest, and each runs only if the text still does not fit.
// Pango's default wrapping breaks between words only, so a word that is too long first makes the
// text shrink. `Place` must come last and only once, since it shifts the lines that `Flow`
// measured.
TextLayout::TextLayout(std::string_view source, const TextFormat& format, Vec2 box) : TextLayout(source, format) {
  // A box without width is only a point to align to.
  const bool bounded = box.x > 0;
  const std::optional<float> width = format.Wrap && bounded ? std::optional(box.x) : std::nullopt;
  const Vec2 room(bounded ? box.x : INFINITY, box.y > 0 ? box.y : INFINITY);
  Flow(format.FontSize, width);
  if (!Fits(room) && format.AutoSize) Shrink(room, width);
  if (!Fits(room) && width) {
    // Words are broken only when shrinking did not help.
    pango_layout_set_wrap(_layout, PANGO_WRAP_WORD_CHAR);
    Flow(FontSize(), width);
  }
  if (!Fits(room) && format.Ellipsis && bounded) Cut(room);
  _overflows = !Fits(room);
  Place(box);
}

TextLayout::~TextLayout() { g_object_unref(_layout); }

// Allows breaks inside words from the start, so a long word adds lines instead of exceeding the
// width. An absent, zero or negative width leaves the lines unlimited. Nothing is shrunk or
// placed.
Vec2 TextLayout::Measure(std::string_view source, const TextFormat& format, std::optional<float> width) {
  TextLayout layout(source, format);
  pango_layout_set_wrap(layout._layout, PANGO_WRAP_WORD_CHAR);
  layout.Flow(format.FontSize, format.Wrap && width > 0.f ? width : std::nullopt);
  return layout._size;
}

// Tells Pango what the tags and scripts ask for. The offsets refer to `_text.Plain`, the same
// string that the layout was given.
void TextLayout::ApplyAttributes() {
  PangoAttrList* list = pango_attr_list_new();
  Insert(list, pango_attr_insert_hyphens_new(FALSE), 0, _text.Plain.size());
  PickHanForms(list, _text.Plain);
  KeepKoreanWordsWhole(list, _text.Plain);
  KeepEndingWhole(list, _text.Plain);
  // `Flow` and `PlaceRun` look up one span by a run's first byte and use it for the whole run, so
  // no run may reach across two spans.
  for (const TextSpan& span : _text.Spans) {
    const auto add = [&](PangoAttribute* attribute) { Insert(list, attribute, span.Start, span.End); };
    if (span.Bold) add(pango_attr_weight_new(PANGO_WEIGHT_ULTRABOLD));
    if (span.Italic) add(pango_attr_style_new(PANGO_STYLE_ITALIC));
    if (span.Scale != 1) add(pango_attr_size_new_absolute(ToPango(SHAPING_SIZE * span.Scale)));
    if (!span.SpriteKey.empty()) add(SpaceForSprite(span));
    // Colours are ours to draw. This one only ends the run where the span ends, without disturbing the shaping.
    if (_text.Spans.size() > 1) add(pango_attr_foreground_new(static_cast<guint16>(span.Start), 0, 0));
  }
  // The layout keeps its own reference to the list, so ours is released right after.
  pango_layout_set_attributes(_layout, list);
  pango_attr_list_unref(list);
}

float TextLayout::FontSize() const { return _scale * SHAPING_SIZE; }

// Leads from shaped units to box units: at font size 32 the scale is 0.5, and 65536 Pango units
// become 32.
float TextLayout::FromPango(int units) const { return static_cast<float>(units) * _scale / PANGO_SCALE; }

PangoLayoutLine* TextLayout::PangoLine(size_t index) const {
  return pango_layout_get_line_readonly(_layout, static_cast<int>(index));
}

// May be called again and again, as it starts its results afresh. The lines hang down from y = 0
// and start at x = 0 until `Place` moves them. Pango's width is in shaped units: a box 200 wide at
// font size 32 wraps at 200.25 / 0.5 = 400.5. The lower limit on the size keeps that division from
// being one by zero.
void TextLayout::Flow(float fontSize, std::optional<float> width) {
  fontSize = std::max(fontSize, 0.01f);
  _scale = fontSize / SHAPING_SIZE;
  pango_layout_set_width(_layout, width ? ToPango((*width + TOLERANCE / 2) / _scale) : -1);
  _lines.clear();
  _size = {0, 0};
  float top = 0;
  for (const GSList* link = pango_layout_get_lines_readonly(_layout); link; link = link->next) {
    const auto* line = static_cast<const PangoLayoutLine*>(link->data);
    // A line without runs, such as a blank one, gets the full font size. Any other is as high as
    // its largest span.
    float lineWidth = 0, size = line->runs ? 0 : fontSize;
    for (const GSList* run = line->runs; run; run = run->next) {
      lineWidth += FromPango(pango_glyph_string_get_width(RunOf(run).glyphs));
      size = std::max(size, fontSize * _text.SpanAt(RunOf(run).item->offset).Scale);
    }
    // Capitals and digits sit in the middle of their line.
    const float height = size * LINE_HEIGHT;
    // At size 36 a line is 45 high and its capitals 26.28, so the baseline lies 35.64 below the
    // top, with 9.36 left above and below the capitals.
    _lines.push_back({{0, top - height, lineWidth, height}, top - (height + size * CAPITAL_HEIGHT) / 2});
    // Measured before `top` moves on, so the spacing after the last line does not count.
    _size = {std::max(_size.x, lineWidth), height - top};
    top -= height * _format.LineSpacing;
  }
}

// At font size 36 a single line measures 45, but 9 of that is air, so it fits a box 36 high. An
// empty text fits any box.
bool TextLayout::Fits(Vec2 box) const {
  // The air above the first line and below the last may stick out.
  const float air = FontSize() * (LINE_HEIGHT - 1);
  return _text.Plain.empty() || (_size.x <= box.x + TOLERANCE && _size.y - air <= box.y + TOLERANCE);
}

// Halves the range between a size known not to fit and the smallest one allowed. From 36 with no
// minimum set, it starts at 18 to 36, tries 27 first and ends after six steps. The smallest size
// itself is not tested, so the caller must check again.
void TextLayout::Shrink(Vec2 box, std::optional<float> width) {
  float tooLarge = _format.FontSize;
  float size = _format.MinFontSize > 0 ? std::min(_format.MinFontSize, tooLarge) : tooLarge / 2;
  constexpr int MOST_STEPS = 10;
  for (int step = 0; step < MOST_STEPS && tooLarge - size > SHRINK_PRECISION; ++step) {
    const float middle = (size + tooLarge) / 2;
    Flow(middle, width);
    (Fits(box) ? size : tooLarge) = middle;
  }
  // The last size tried may have been too large, so the lines are flowed once more at the chosen
  // one.
  Flow(size, width);
}

// Ends the text with "…" at the present font size. Needs a box with a width, since Pango only
// ellipsizes against one, even for a text that does not wrap.
void TextLayout::Cut(Vec2 box) {
  pango_layout_set_ellipsize(_layout, PANGO_ELLIPSIZE_END);
  // The first line needs only the font size, as its air may stick out. At size 20 with normal
  // spacing, a box 50 high has room for 1 + 30.5 / 25 = 2.22, so 2 lines.
  const float lines = 1 + (box.y + TOLERANCE - FontSize()) / (FontSize() * LINE_HEIGHT * _format.LineSpacing);
  const int most = static_cast<int>(std::clamp(lines, 1.f, static_cast<float>(_lines.size())));
  // Line breaks in the text would otherwise start further lines below the only one there is room
  // for.
  if (most == 1) pango_layout_set_single_paragraph_mode(_layout, TRUE);
  // Pango counts lines by paragraph, so several paragraphs may need a lower limit.
  for (int limit = _format.Wrap ? most : 1; limit >= 1; --limit) {
    // A negative height is a number of lines per paragraph to Pango, not a length.
    pango_layout_set_height(_layout, -limit);
    Flow(FontSize(), box.x);
    if (Fits(box)) return;
  }
  // Too many paragraphs for even one line each: the surplus lines are dropped. Pango still has
  // them, so `_lines` may be shorter than its list.
  _lines.resize(std::min<size_t>(_lines.size(), most));
  _size.y = -_lines.back().Box.Y;
}

// The order of the alignment enums matters, as their values become 0, a half and 1 of the spare
// room. Text 45 high in the middle of a box of 100 has its top at 72.5. In a box without width,
// the lines align to the point itself.
void TextLayout::Place(Vec2 box) {
  const float across = static_cast<float>(_format.Align) / 2, down = static_cast<float>(_format.VerticalAlign) / 2;
  const float top = box.y - (box.y - _size.y) * down;
  for (size_t index = 0; index < _lines.size(); ++index) {
    Line& line = _lines[index];
    line.Box.X = (box.x - line.Box.Width) * across;
    line.Box.Y += top;
    line.Baseline += top;
    float x = line.Box.X;
    for (const GSList* run = PangoLine(index)->runs; run; run = run->next) PlaceRun(RunOf(run), line, x);
  }
}

// Moves `x` on by the run's width, so runs must come in their visual order. The results point at
// spans inside `_text`, which therefore must not change afterwards.
void TextLayout::PlaceRun(const PangoGlyphItem& run, const Line& line, float& x) {
  const TextSpan& span = _text.SpanAt(run.item->offset);
  const float width = FromPango(pango_glyph_string_get_width(run.glyphs));
  _runs.push_back({{x, line.Box.Y, width, line.Box.Height}, line.Baseline, &span, span.Underline || _format.Underline});
  const float size = FontSize() * span.Scale;

  for (const PangoGlyphInfo& info : std::span(run.glyphs->glyphs, run.glyphs->num_glyphs)) {
    const float advance = FromPango(info.geometry.width);
    PlacedGlyph glyph;
    glyph.Span = &span;
    glyph.Origin = {x + FromPango(info.geometry.x_offset), line.Baseline - FromPango(info.geometry.y_offset)};
    if (!span.SpriteKey.empty()) {
      glyph.Picture = Sprite::Load(span.SpriteKey);
      // Centres the sprite on the height of the capitals: at size 100 it reaches from 18.5 below
      // the baseline to 91.5 above.
      glyph.Ink = {x, line.Baseline + size * (CAPITAL_HEIGHT - SPRITE_HEIGHT) / 2, advance, size * SPRITE_HEIGHT};
      glyph.HasOwnColors = true;
    } else if (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) {
      // For a character that no font has, Pango puts its code point in the glyph number. One that
      // would be invisible anyway is neither reported nor given a box.
      const gunichar character = info.glyph & ~PANGO_GLYPH_UNKNOWN_FLAG;
      if (g_unichar_isgraph(character)) {
        _missing.push_back(character);
        glyph.Ink = {x + advance / 8, line.Baseline, advance * 3 / 4, size * CAPITAL_HEIGHT};
      }
    } else if (info.glyph != PANGO_GLYPH_EMPTY) {
      PangoRectangle ink;
      pango_font_get_glyph_extents(run.item->analysis.font, info.glyph, &ink, nullptr);
      glyph.Font = run.item->analysis.font;
      glyph.Id = info.glyph;
      // Pango measures ink downwards from the baseline, so its lower edge, y + height, becomes the
      // bottom of our rectangle.
      glyph.Ink = {glyph.Origin.x + FromPango(ink.x), glyph.Origin.y - FromPango(ink.y + ink.height),
                   FromPango(ink.width), FromPango(ink.height)};
      glyph.HasOwnColors = info.attr.is_color;
    }
    // Spaces leave no ink and are skipped, yet still advance `x`. `TextPainter` divides by the
    // ink's size, so it must not be zero.
    if (glyph.Ink.Width > 0 && glyph.Ink.Height > 0) _glyphs.push_back(std::move(glyph));
    x += advance;
  }
}

Rect TextLayout::CaretAt(size_t offset) const {
  int index = 0, x = 0;
  pango_layout_index_to_line_x(_layout, static_cast<int>(std::min(offset, Plain().size())), FALSE, &index, &x);
  // `Cut` may have dropped the line that Pango names, in which case the caret goes to the last one
  // kept.
  const Rect& line = _lines[std::clamp(index, 0, LineCount() - 1)].Box;
  return {line.X + FromPango(x), line.Y, 0, line.Height};
}

// A point above the text counts for the first line, one below it for the last.
size_t TextLayout::OffsetAt(Vec2 point) const {
  size_t index = 0;
  while (index + 1 < _lines.size() && point.y < _lines[index].Box.Y) ++index;
  const float x = (point.x - _lines[index].Box.X) / _scale;
  int offset = 0, trailing = 0;
  // `ToPango` would turn a negative x into 0, so -1 stands for a point left of the line.
  pango_layout_line_x_to_index(PangoLine(index), x < 0 ? -1 : ToPango(x), &offset, &trailing);
  // `trailing` counts the characters to go forward to the nearer edge: on the right half of an "é"
  // at byte 4, the result is 6.
  return g_utf8_offset_to_pointer(Plain().c_str() + offset, trailing) - Plain().c_str();
}

// Pango has one entry more than there are characters, for the end of the text. An "e" with a
// separate accent has no cursor position between the two, so a step forward from 0 leads to 2
// characters on. At either end the offset stays put.
size_t TextLayout::StepCaret(size_t offset, bool forward) const {
  int count = 0;
  const PangoLogAttr* attributes = pango_layout_get_log_attrs_readonly(_layout, &count);
  const char* text = Plain().c_str();
  glong position = g_utf8_pointer_to_offset(text, text + std::min(offset, Plain().size()));
  do {
    position += forward ? 1 : -1;
  } while (position > 0 && position < count - 1 && !attributes[position].is_cursor_position);
  return g_utf8_offset_to_pointer(text, std::clamp<glong>(position, 0, count - 1)) - text;
}

// Gives a box per run and not per line, since a selection in text of mixed direction can fall into
// separate pieces. The offsets are clamped to each run, so one outside the selection has equal
// edges and gets no box. In a run from the right the edges come reversed, hence the minimum and
// the absolute width.
std::vector<Rect> TextLayout::SelectionBoxes(size_t start, size_t end) const {
  std::vector<Rect> boxes;
  for (size_t index = 0; index < _lines.size(); ++index) {
    const Rect& line = _lines[index].Box;
    float x = line.X;
    for (const GSList* link = PangoLine(index)->runs; link; link = link->next) {
      const PangoGlyphItem& run = RunOf(link);
      const size_t runStart = run.item->offset, runEnd = runStart + run.item->length;
      const auto edge = [&](size_t offset) {
        int within = 0;
        pango_glyph_string_index_to_x(
            run.glyphs, const_cast<char*>(Plain().c_str()) + runStart, run.item->length, &run.item->analysis,
            static_cast<int>(std::clamp(offset, runStart, runEnd) - runStart), FALSE, &within);
        return x + FromPango(within);
      };
      const float from = edge(start), to = edge(end);
      if (from != to) boxes.push_back({std::min(from, to), line.Y, std::abs(to - from), line.Height});
      x += FromPango(pango_glyph_string_get_width(run.glyphs));
    }
  }
  return boxes;
}

// Goes through the runs from the first line down, so where tight lines overlap, the upper one
// wins.
std::optional<std::string> TextLayout::LinkAt(Vec2 point) const {
  for (const PlacedRun& run : _runs) {
    if (run.Span->Link && run.Box.Contains(point)) return run.Span->Link;
  }
  return std::nullopt;
}

}  // namespace engine
