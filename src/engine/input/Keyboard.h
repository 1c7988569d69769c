#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include <glm/vec2.hpp>

namespace engine {

/// The keys that edit text. The letters are reported for their shortcuts only; what they type comes as `Text`.
enum class Key { Text, Backspace, Delete, Left, Right, Up, Down, Home, End, Enter, Tab, Escape, A, C, V, X, Z };

/// A key going down or repeating, or a piece of typed text.
struct KeyStroke {
  Key Pressed = Key::Text;
  bool Shift = false;
  bool Control = false;
  /// UTF-8, for `Key::Text`.
  std::string Text;
};

/// Typing, input methods and the clipboard: what passes between the window and the text field being edited.
class Keyboard {
 public:
  /// The strokes of this frame, in order.
  static std::span<const KeyStroke> Strokes();
  /// What the input method has put together and not yet committed.
  static const std::string& Composition();

  /// Where the caret is, in pixels from the bottom left, while a field takes text. The window turns text input on for
  /// that time and puts the input method's candidates there.
  static std::optional<glm::vec2> Caret();
  static void SetCaret(std::optional<glm::vec2> position);

  static std::string Clipboard();
  static void SetClipboard(std::string text);
  /// Joins the system's clipboard. Without it, copied text stays inside the program.
  static void UseClipboard(std::function<std::string()> read, std::function<void(const std::string&)> write);

  // Fed by the window or the driver; strokes show in the next frame.
  static void Press(Key key, bool shift = false, bool control = false);
  static void Type(std::string text);
  static void Compose(std::string text);

 private:
  friend class Input;
  static void BeginFrame();
  static void Reset();
};

}  // namespace engine
