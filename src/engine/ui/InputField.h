#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/ui/Control.h"

namespace engine {

class EditMarks;
class Text;
class TextEdit;
struct KeyStroke;

/// A box to type in. The label's parent is the window through which the text is seen: give it a `RectMask`. The label's
/// rectangle is the field's to move, so that the caret stays in view.
class InputField : public Control, public DragHandler {
 public:
  InputField();
  ~InputField() override;

  Event<const std::string&> OnValueChanged;
  /// Enter in a field of one line.
  Event<const std::string&> OnSubmit;
  /// Given the text so far, the index of a typed character and that character; answers what to insert, 0 for nothing.
  std::function<char32_t(const std::string&, int, char32_t)> OnValidateInput;
  /// Shows the text. By default "Text Area/Text".
  Handle<Text> Label;
  /// Active while the field is empty. By default "Text Area/Placeholder".
  ObjectRef Placeholder;
  /// 0 for none.
  int CharacterLimit = 0;
  bool MultiLine = false;

  /// A character, as `OnValidateInput` gets it, in the form that the text has.
  static std::string ToUtf8(char32_t character);

  const std::string& Value() const;
  /// Puts the caret at the end, and raises `OnValueChanged` if that is a change.
  void SetValue(std::string_view text);

  /// The field that takes the keyboard. Absent when there is none.
  static Handle<InputField> Focused();
  bool IsFocused() const;
  void Focus();
  void Blur();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  DragInterest InterestIn(Vec2 travel) const override;
  void OnDrag(const PointerEvent& event) override;
  bool OnWheel(Vec2 notches) override;

 private:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void Apply(const KeyStroke& stroke);
  void ApplyShortcut(const KeyStroke& stroke);
  void Insert(std::string_view typed);
  void MoveByLine(int direction, bool select);
  void FocusNeighbour(int direction);
  void PlaceCaret(Vec2 screenPoint, bool select);
  void Show();
  /// Moves the label so that its text fills the window, with the caret in view if asked.
  void Scroll(bool toCaret);

  std::unique_ptr<TextEdit> _edit;
  std::string _composition;
  Handle<EditMarks> _marks;
  double _activeAt = 0;
  double _clickedAt = -1;
};

}  // namespace engine
