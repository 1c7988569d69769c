/*
 * Splits tagged text into plain UTF-8 and a list of spans that say how each stretch looks. Parse
 * first repairs the encoding, then a Parser walks the source: a tag changes the current state or
 * adds a character, and Append gives each piece of text a span with a copy of that state. Span
 * offsets count bytes of the plain text, not of the source.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <charconv>

#include <pango/pango.h>

namespace engine {
namespace {

constexpr std::string_view OBJECT_REPLACEMENT = "\uFFFC";
// Limits the search for a closing bracket, so that a long text full of "<" does not get scanned to
// its end for each of them. A longer tag is shown as text.
constexpr size_t LONGEST_TAG = 2048;
constexpr float SMALLEST_SCALE = 0.1f, LARGEST_SCALE = 10;

std::string ValidUtf8(std::string_view text) {
  // An empty view may have a null pointer, which GLib does not take for a string.
  if (text.empty()) return {};
  char* valid = g_utf8_make_valid(text.data(), std::ssize(text));
  std::string result = valid;
  g_free(valid);
  return result;
}

std::string_view Unquoted(std::string_view value) {
  if (!value.starts_with('"')) return value;
  value.remove_prefix(1);
  // Without a closing quote, find gives npos and the rest of the value is taken.
  return value.substr(0, value.find('"'));
}

std::optional<Color> ParseColor(std::string_view value) {
  PangoColor color;
  guint16 alpha = 0;
  // Pango sets alpha to full when the colour has none, so "#FF0000" becomes 1, 0, 0, 1.
  if (!pango_color_parse_with_alpha(&color, &alpha, std::string(value).c_str())) return std::nullopt;
  constexpr float FULL = 65535;
  return Color{color.red / FULL, color.green / FULL, color.blue / FULL, alpha / FULL};
}

std::optional<float> ParseScale(std::string_view value, float fontSize) {
  const bool isRelative = value.starts_with('+') || value.starts_with('-');
  // from_chars accepts a minus but no plus.
  if (value.starts_with('+')) value.remove_prefix(1);
  float number = 0;
  if (std::from_chars(value.data(), value.data() + value.size(), number).ec != std::errc()) return std::nullopt;
  // With a font size of 40, "20" gives 0.5, "80%" gives 0.8, "+10" gives 1.25 and "-50%" gives
  // 0.5. A font size of zero ends in infinity or NaN, which the next line turns away.
  const float scale = number / (value.ends_with('%') ? 100 : fontSize) + (isRelative ? 1.f : 0.f);
  if (!std::isfinite(scale)) return std::nullopt;
  return std::clamp(scale, SMALLEST_SCALE, LARGEST_SCALE);
}

std::string SpriteKey(std::string_view value) {
  constexpr std::string_view NAME = " name=";
  // The value was cut at the tag's first equals sign, so a second attribute is still inside it, as
  // in "Set" name="7" with its quotes.
  const size_t name = value.find(NAME);
  if (name == std::string_view::npos) return std::string(Unquoted(value));
  return "Fonts/" + std::string(Unquoted(value.substr(0, name))) + "/" +
         std::string(Unquoted(value.substr(name + NAME.size()))) + ".png";
}

class Parser {
 public:
  explicit Parser(float fontSize) : _fontSize(fontSize) {}

  RichText Run(std::string_view rest) {
    while (!rest.empty()) {
      const size_t close = rest.starts_with('<') ? rest.substr(0, LONGEST_TAG).find('>') : std::string_view::npos;
      // When Tag returns false it must have changed nothing, because the same bytes are then added
      // as text.
      if (close != std::string_view::npos && Tag(rest.substr(1, close - 1))) {
        rest.remove_prefix(close + 1);
        continue;
      }
      // The search starts at 1 to step over a "<" that began no tag. This way each pass takes at
      // least one byte and the loop ends.
      const std::string_view text = rest.substr(0, rest.find('<', 1));
      Append(text);
      rest.remove_prefix(text.size());
    }
    return std::move(_result);
  }

 private:
  /// False if it is no tag of ours.
  bool Tag(std::string_view tag) {
    if (tag.starts_with('/')) return Close(tag.substr(1));
    if (tag == "br" || tag == "lt") {
      Append(tag == "br" ? "\n" : "<");
      return true;
    }
    // Counted rather than switched, so in nested bold the inner closing tag does not end the outer
    // one.
    if (tag == "b" || tag == "i" || tag == "u") return ++Depth(tag) > 0;
    const size_t equals = tag.find('=');
    return equals != std::string_view::npos && Open(tag.substr(0, equals), tag.substr(equals + 1));
  }

  bool Open(std::string_view name, std::string_view value) {
    if (name == "color") return Push(_colors, ParseColor(Unquoted(value)));
    if (name == "size") return Push(_scales, ParseScale(Unquoted(value), _fontSize));
    if (name == "link") return Push(_links, std::optional<std::string>(Unquoted(value)));
    if (name != "sprite" || Unquoted(value).empty()) return false;
    Append(OBJECT_REPLACEMENT);
    // Append has just made a span for the placeholder alone, so the sprite cannot spill onto the
    // text around it.
    _result.Spans.back().SpriteKey = SpriteKey(value);
    return true;
  }

  bool Close(std::string_view name) {
    if (name == "color") return Pop(_colors);
    if (name == "size") return Pop(_scales);
    if (name == "link") return Pop(_links);
    if (name != "b" && name != "i" && name != "u") return false;
    // A surplus closing tag stops at zero; below that, the next opening tag would have no effect.
    Depth(name) = std::max(Depth(name) - 1, 0);
    return true;
  }

  template <class T>
  static bool Push(std::vector<T>& stack, const std::optional<T>& value) {
    // A value that could not be read pushes nothing, and the false result leaves the tag visible
    // in the text.
    if (value) stack.push_back(*value);
    return value.has_value();
  }

  template <class T>
  static bool Pop(std::vector<T>& stack) {
    if (!stack.empty()) stack.pop_back();
    return true;
  }

  // Any name but "b" and "i" lands on underline, so callers check the name first.
  int& Depth(std::string_view name) { return name == "b" ? _bold : name == "i" ? _italic : _underline; }

  // The innermost colour, scale and link win, being last on their stacks. Callers pass text that
  // is not empty, so no span from here is empty either.
  void Append(std::string_view text) {
    TextSpan& span = _result.Spans.emplace_back();
    span.Start = _result.Plain.size();
    _result.Plain += text;
    span.End = _result.Plain.size();
    if (!_colors.empty()) span.Tint = _colors.back();
    if (!_scales.empty()) span.Scale = _scales.back();
    if (!_links.empty()) span.Link = _links.back();
    span.Bold = _bold > 0;
    span.Italic = _italic > 0;
    span.Underline = _underline > 0;
  }

  float _fontSize;
  RichText _result;
  std::vector<Color> _colors;
  std::vector<float> _scales;
  std::vector<std::string> _links;
  int _bold = 0, _italic = 0, _underline = 0;
};

}  // namespace

RichText RichText::Parse(std::string_view source, float fontSize) { return Parser(fontSize).Run(ValidUtf8(source)); }

RichText RichText::WithoutTags(std::string_view source) {
  RichText text;
  text.Plain = ValidUtf8(source);
  text.Spans.emplace_back().End = text.Plain.size();
  return text;
}

std::string RichText::Escape(std::string_view text) {
  std::string escaped;
  // "<b>" becomes "<lt>b>", which Parse turns back into a plain "<b>".
  for (const char& character : text) escaped += character == '<' ? "<lt>" : std::string_view(&character, 1);
  return escaped;
}

const TextSpan& RichText::SpanAt(size_t offset) const {
  // Finds the first span that ends after the offset: with spans 0 to 3 and 3 to 5, offset 3
  // belongs to the second. An offset at or past the end gets the last span, so there must be at
  // least one.
  const auto span = std::ranges::upper_bound(Spans, offset, {}, &TextSpan::End);
  return span == Spans.end() ? Spans.back() : *span;
}

}  // namespace engine
