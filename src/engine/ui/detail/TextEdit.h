#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// A text being edited, with its caret and selection. Positions are byte offsets into UTF-8. The caret steps over whole
/// characters as a reader sees them, so an emoji or a letter with its marks is never cut in two.
class TextEdit {
 public:
  /// Given the text so far, the index of the new character and that character; answers what to insert, or 0 for
  /// nothing.
  using Validator = std::function<char32_t(const std::string& text, int charIndex, char32_t added)>;

  /// What a text may hold.
  struct Rules {
    /// In code points; 0 for no limit.
    int Limit = 0;
    bool MultiLine = false;
    Validator Validate;
  };

  enum class Step { Character, Word, Line, All };

  static std::string Encode(char32_t point);

  const std::string& Text() const { return _text; }
  size_t Caret() const { return _caret; }
  size_t SelectionStart() const { return std::min(_caret, _anchor); }
  size_t SelectionEnd() const { return std::max(_caret, _anchor); }
  bool HasSelection() const { return _caret != _anchor; }
  std::string Selection() const { return _text.substr(SelectionStart(), SelectionEnd() - SelectionStart()); }

  /// Replaces everything and puts the caret at the end.
  void SetText(std::string_view text, const Rules& rules);
  /// Replaces the selection with as much of `typed` as the rules allow.
  void Insert(std::string_view typed, const Rules& rules);
  /// Removes the selection, or else one step backwards (`direction` -1) or forwards (1).
  void Erase(int direction, Step step);
  /// Takes back the last change; a second call restores it.
  void Undo();

  /// With `select`, the other end of the selection stays where it is.
  void MoveTo(size_t position, bool select);
  void Move(int direction, Step step, bool select);
  void SelectAll();
  void SelectWord();

 private:
  size_t Reach(int direction, Step step) const;
  void RemoveSelection();

  std::string _text;
  std::string _textBeforeChange;
  size_t _caret = 0;
  size_t _anchor = 0;
};

}  // namespace engine
