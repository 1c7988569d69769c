/*
 * Edits one UTF-8 string through two byte offsets, the caret and the anchor, with the selection
 * between them. A change first removes the selection and then works at the caret; a movement asks
 * Reach for the target and hands it to MoveTo. Undo has a single copy of the earlier text, which
 * must be saved before the text is touched.
 */
#include "engine/ui/detail/TextEdit.h"

#include <algorithm>
#include <vector>

#include <pango/pango.h>

namespace engine {
namespace {

int CodePoints(std::string_view text) { return static_cast<int>(g_utf8_strlen(text.data(), std::ssize(text))); }

/// Skips bytes that are not UTF-8, which a clipboard may well hold.
std::u32string Decode(std::string_view text) {
  std::u32string decoded;
  while (!text.empty()) {
    const gunichar point = g_utf8_get_char_validated(text.data(), std::ssize(text));
    // Broken or cut-off bytes decode to values that are no code point; dropping one byte lets the
    // next round pick up again.
    const bool valid = g_unichar_validate(point);
    if (valid) decoded += static_cast<char32_t>(point);
    text.remove_prefix(valid ? g_unichar_to_utf8(point, nullptr) : 1);
  }
  return decoded;
}

/// The character as a field holds it; 0 for one that it cannot hold.
char32_t Printable(char32_t point, bool multiLine) {
  if (point == '\n' && multiLine) return point;
  // A carriage return is dropped below as a control character, so a pasted line end of two
  // characters gives one space, not two.
  if (point == '\n' || point == '\t') return ' ';
  return g_unichar_iscntrl(point) ? 0 : point;
}

/// The offsets, both ends of the text among them, at which Pango's analysis passes `test`.
template <class Test>
std::vector<size_t> Boundaries(const std::string& text, Test test) {
  std::vector<PangoLogAttr> attributes(CodePoints(text) + 1);
  pango_get_log_attrs(text.c_str(), static_cast<int>(text.size()), -1, pango_language_from_string("en"),
                      attributes.data(), static_cast<int>(attributes.size()));
  std::vector<size_t> offsets{0};
  const char* at = text.c_str();
  for (size_t i = 1; i + 1 < attributes.size(); ++i) {
    at = g_utf8_next_char(at);
    if (test(attributes[i])) offsets.push_back(at - text.c_str());
  }
  offsets.push_back(text.size());
  return offsets;
}

}  // namespace

void TextEdit::SetText(std::string_view text, const Rules& rules) {
  // The copy keeps the input alive if it is a view into _text, which is emptied first.
  const std::string replacement(text);
  SelectAll();
  RemoveSelection();
  Insert(replacement, {rules.Limit, rules.MultiLine});
  // Insert has just saved the emptied text; this keeps Undo from going back to it.
  _textBeforeChange = _text;
}

std::string TextEdit::Encode(char32_t point) {
  char bytes[6];
  return {bytes, static_cast<size_t>(g_unichar_to_utf8(point, bytes))};
}

void TextEdit::Insert(std::string_view typed, const Rules& rules) {
  _textBeforeChange = _text;
  RemoveSelection();
  // Counted after the removal, so replaced characters free their room: at a limit of 5, "abcde"
  // with two selected takes two new ones.
  int length = CodePoints(_text);
  int index = CodePoints(std::string_view(_text).substr(0, _caret));
  for (char32_t point : Decode(typed)) {
    if (rules.Limit > 0 && length >= rules.Limit) break;
    point = Printable(point, rules.MultiLine);
    if (point != 0 && rules.Validate) point = rules.Validate(_text, index, point);
    if (point == 0) continue;
    const std::string bytes = Encode(point);
    _text.insert(_caret, bytes);
    MoveTo(_caret + bytes.size(), false);
    ++length;
    ++index;
  }
}

void TextEdit::Erase(int direction, Step step) {
  // At the end of the text Reach stays put, nothing is selected, and the text saved for Undo
  // survives.
  if (!HasSelection()) MoveTo(Reach(direction, step), true);
  if (HasSelection()) _textBeforeChange = _text;
  RemoveSelection();
}

void TextEdit::Undo() {
  _text.swap(_textBeforeChange);
  MoveTo(_text.size(), false);
}

void TextEdit::MoveTo(size_t position, bool select) {
  _caret = std::min(position, _text.size());
  if (!select) _anchor = _caret;
}

void TextEdit::Move(int direction, Step step, bool select) {
  // With 2 to 5 selected, a step left lands on 2 and a step right on 5, wherever the caret is.
  if (HasSelection() && !select && step == Step::Character) {
    MoveTo(direction < 0 ? SelectionStart() : SelectionEnd(), false);
  } else {
    MoveTo(Reach(direction, step), select);
  }
}

void TextEdit::SelectAll() {
  _anchor = 0;
  _caret = _text.size();
}

void TextEdit::SelectWord() {
  // The order matters, as the second search starts from the new caret: in "one two" with the caret
  // at 5, it goes to 7 and the anchor to 4.
  MoveTo(Reach(1, Step::Word), false);
  _anchor = Reach(-1, Step::Word);
}

size_t TextEdit::Reach(int direction, Step step) const {
  const bool back = direction < 0;
  // From here on there is text on the side searched, so _caret - 1 cannot wrap and a stop exists.
  if (back ? _caret == 0 : _caret == _text.size()) return _caret;
  if (step == Step::All) return back ? 0 : _text.size();
  // Searching back from the first line gives npos, and one more than that is 0.
  if (step == Step::Line)
    return back ? _text.rfind('\n', _caret - 1) + 1 : std::min(_text.find('\n', _caret), _text.size());

  const std::vector<size_t> stops = Boundaries(_text, [&](const PangoLogAttr& at) -> bool {
    if (step == Step::Character) return at.is_cursor_position;
    return back ? at.is_word_start : at.is_word_end;
  });
  // Both searches skip the caret's own offset: with stops 0, 4, 7 and the caret at 4, back gives 0
  // and forward 7.
  return back ? *std::prev(std::ranges::lower_bound(stops, _caret)) : *std::ranges::upper_bound(stops, _caret);
}

void TextEdit::RemoveSelection() {
  const size_t start = SelectionStart();
  _text.erase(start, SelectionEnd() - start);
  MoveTo(start, false);
}

}  // namespace engine
