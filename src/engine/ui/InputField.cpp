/*
 * Edits text from key strokes and pointer events, and shows the result through a label that slides
 * behind its parent's rectangle. The text, caret and selection live in `_edit`; `Show` copies them
 * to the label together with any unfinished composition, then scrolls. One focus is shared by all
 * fields, and only its holder reads the keyboard in `OnUpdate`. `OnLateUpdate` then places the
 * caret and highlights from the label's layout. Code that changes `_edit` must end in `Show`, or
 * the label falls behind.
 */
#include "engine/ui/InputField.h"

#include <cmath>
#include <utility>

#include "engine/base/Time.h"
#include "engine/input/Keyboard.h"
#include "engine/scene/Fields.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/detail/EditMarks.h"
#include "engine/ui/detail/TextEdit.h"

namespace engine {
namespace {

constexpr double BLINK_SECONDS = 1.06;
constexpr double DOUBLE_CLICK_SECONDS = 0.35;

Handle<InputField> focused;
/// The last frame whose key strokes have been used, by whichever field.
int64_t typedFrame = -1;

Rect Union(const Rect& a, const Rect& b) {
  const Vec2 low = glm::min(a.Min(), b.Min()), size = glm::max(a.Max(), b.Max()) - low;
  return {low.x, low.y, size.x, size.y};
}

}  // namespace

ENGINE_COMPONENT(InputField);

// Constructor and destructor are defined here because the header only declares `TextEdit`, which
// `unique_ptr` must know in full to delete.
InputField::InputField() : _edit(std::make_unique<TextEdit>()) { PressEffect = false; }

InputField::~InputField() = default;

void InputField::Bind(Fields& fields) {
  Control::Bind(fields);
  fields("Label", Label);
  fields("Placeholder", Placeholder);
  fields("CharacterLimit", CharacterLimit);
  fields("MultiLine", MultiLine);
}

void InputField::OnCreate() {
  if (!Label) Label = Find<Text>("Text Area/Text");
  if (!Placeholder) Placeholder = Find("Text Area/Placeholder");
  Label->Rich = Label->AutoSize = Label->Ellipsis = false;
  Label->MayOverflow = true;
  // A child of the label, so the marks move with it as it scrolls. They must exist before `Show`,
  // which does nothing without them.
  _marks = SceneObject::Create("Marks", Label->Object())->Add<EditMarks>();
  Show();
}

void InputField::OnDisable() {
  Control::OnDisable();
  Blur();
}

std::string InputField::ToUtf8(char32_t character) { return TextEdit::Encode(character); }

const std::string& InputField::Value() const { return _edit->Text(); }

void InputField::SetValue(std::string_view text) {
  if (text == Value()) return;
  _edit->SetText(text, {CharacterLimit, MultiLine});
  Show();
  OnValueChanged(std::string(Value()));
}

Handle<InputField> InputField::Focused() { return focused; }

bool InputField::IsFocused() const { return focused.Get() == this; }

void InputField::Focus() {
  if (IsFocused() || !Reacts()) return;
  // The old field must let go while it still holds the focus, since `Blur` does nothing for any
  // other.
  if (focused) focused->Blur();
  focused = this;
  Show();
}

void InputField::Blur() {
  if (!IsFocused()) return;
  // Cleared before `Show`, which hides the marks according to who has the focus.
  focused = nullptr;
  Keyboard::SetCaret(std::nullopt);
  _composition.clear();
  _edit->MoveTo(_edit->Caret(), false);
  Show();
}

void InputField::OnPointerDown(const PointerEvent& event) {
  if (IsFocused()) PlaceCaret(event.Position, false);
}

void InputField::OnPointerClick(const PointerEvent& event) {
  if (!Reacts()) return;
  Focus();
  PlaceCaret(event.Position, false);
  // The starting value of -1 keeps a first click at time 0 from counting as a double one. The
  // caret is placed beforehand, so the word is the one under the finger.
  if (Time::RealNow - std::exchange(_clickedAt, Time::RealNow) < DOUBLE_CLICK_SECONDS) _edit->SelectWord();
}

// Until it is being edited, a drag across a field scrolls the form that it stands in.
DragInterest InputField::InterestIn(Vec2) const { return IsFocused() ? DragInterest::Wanted : DragInterest::None; }

void InputField::OnDrag(const PointerEvent& event) {
  if (IsFocused()) PlaceCaret(event.Position, true);
}

bool InputField::OnWheel(Vec2 notches) {
  SceneObject& label = *Label->Object();
  // Text that fits leaves the wheel to the objects above.
  if (!MultiLine || Label->PreferredHeight() <= label.Parent()->Size().y) return false;
  label.AnchoredPosition.y -= notches.y * Label->CaretAt(0).Height;
  Scroll(false);
  return true;
}

void InputField::OnUpdate() {
  if (!IsFocused()) return;
  if (!Reacts()) return Blur();
  // If Tab hands the focus to a field that updates later in this frame, that field must not use
  // the same strokes again.
  if (std::exchange(typedFrame, Time::Frame) == Time::Frame) return;
  for (const KeyStroke& stroke : Keyboard::Strokes()) {
    // Goes to whoever has the focus now, not to this field: after a Tab, the remaining strokes
    // belong to the neighbour, and after Escape they are dropped.
    if (focused) focused->Apply(stroke);
  }
  if (IsFocused() && _composition != Keyboard::Composition()) {
    _composition = Keyboard::Composition();
    Show();
  }
}

void InputField::OnLateUpdate() {
  if (!IsFocused()) return;
  // The composition is in the label but not in the text: with the caret at 3 and 2 bytes being
  // composed, it is shown at 5.
  const size_t caret = _edit->Caret(), shownCaret = caret + _composition.size();
  const Rect caretBox = Label->CaretAt(shownCaret);
  _marks->Object()->AnchorMin = _marks->Object()->AnchorMax = Label->Object()->Pivot;
  _marks->Color = Label->Color;
  _marks->Highlights = _composition.empty() ? Label->SelectionBoxes(_edit->SelectionStart(), _edit->SelectionEnd())
                                            : Label->SelectionBoxes(caret, shownCaret);
  // Lit for the first 0.53 of every 1.06 seconds. `Show` restarts the cycle, so the caret stays
  // visible during typing.
  const bool lit = std::fmod(Time::RealNow - _activeAt, BLINK_SECONDS) < BLINK_SECONDS / 2;
  _marks->Caret = lit && !_edit->HasSelection() ? std::optional(caretBox) : std::nullopt;
  Keyboard::SetCaret(Canvas::LocalToScreen(*Label->Object(), caretBox.Min()));
}

void InputField::Apply(const KeyStroke& stroke) {
  using Step = TextEdit::Step;
  // A copy, because `Value` refers to the text that is about to change.
  const std::string before = Value();
  const Step small = stroke.Control ? Step::Word : Step::Character;
  const Step large = stroke.Control ? Step::All : Step::Line;
  switch (stroke.Pressed) {
    case Key::Text: Insert(stroke.Text); break;
    case Key::Backspace: _edit->Erase(-1, small); break;
    case Key::Delete: _edit->Erase(1, small); break;
    case Key::Left: _edit->Move(-1, small, stroke.Shift); break;
    case Key::Right: _edit->Move(1, small, stroke.Shift); break;
    case Key::Home: _edit->Move(-1, large, stroke.Shift); break;
    case Key::End: _edit->Move(1, large, stroke.Shift); break;
    case Key::Up: MoveByLine(-1, stroke.Shift); break;
    case Key::Down: MoveByLine(1, stroke.Shift); break;
    case Key::Tab: return FocusNeighbour(stroke.Shift ? -1 : 1);
    case Key::Escape: return Blur();
    case Key::Enter:
      if (!MultiLine) {
        // The focus goes first, so a subscriber that focuses the field again is not undone.
        Blur();
        return OnSubmit(before);
      }
      Insert("\n");
      break;
    default:
      if (stroke.Control) ApplyShortcut(stroke);
  }
  Show();
  // A copy: a subscriber may well set another text.
  if (Value() != before) OnValueChanged(std::string(Value()));
}

void InputField::ApplyShortcut(const KeyStroke& stroke) {
  const Key key = stroke.Pressed;
  if (key == Key::A) _edit->SelectAll();
  if (key == Key::Z) _edit->Undo();
  if (key == Key::V) Insert(Keyboard::Clipboard());
  if ((key == Key::C || key == Key::X) && _edit->HasSelection()) {
    Keyboard::SetClipboard(_edit->Selection());
    // Inserting nothing replaces the selection, which is how a cut removes it.
    if (key == Key::X) Insert({});
  }
}

void InputField::Insert(std::string_view typed) {
  _composition.clear();
  // Only typed and pasted text meets the validator; `SetValue` passes just the limit and line
  // mode.
  _edit->Insert(typed, {CharacterLimit, MultiLine, OnValidateInput});
}

void InputField::MoveByLine(int direction, bool select) {
  const Rect caret = Label->CaretAt(_edit->Caret());
  // Probes one line away, with y pointing up: a height of 20 and a spacing of 1.5 look 30 units
  // above for -1.
  const size_t offset = Label->OffsetAt(caret.Center() - Vec2(0, direction) * caret.Height * Label->LineSpacing);
  // Still on the same line means that there is none beyond, so the caret goes to the start or end
  // of the text.
  if (Label->CaretAt(offset).Y == caret.Y) {
    _edit->Move(direction, TextEdit::Step::All, select);
  } else if (_composition.empty()) {
    _edit->MoveTo(offset, select);
  }
}

void InputField::FocusNeighbour(int direction) {
  const Handle<Canvas> canvas = Canvas::RootOf(*Object());
  if (!canvas) return;
  std::vector<Handle<InputField>> fields = canvas->Object()->GetAllInChildren<InputField>();
  std::erase_if(fields, [](const auto& field) { return !field->Reacts(); });
  const auto own = std::ranges::find(fields, focused) - fields.begin();
  // Adding the size keeps the index from going negative: back from the first of three is (0 - 1 +
  // 3) % 3 = 2, the last.
  if (!fields.empty()) fields[(own + direction + std::ssize(fields)) % std::ssize(fields)]->Focus();
}

void InputField::PlaceCaret(Vec2 screenPoint, bool select) {
  // While a composition is shown, the label's offsets are not the text's.
  if (!_composition.empty()) return;
  _edit->MoveTo(Label->OffsetAt(Canvas::ScreenToLocal(*Label->Object(), screenPoint)), select);
  Show();
}

void InputField::Show() {
  // Before `OnCreate` a new value is only stored; `OnCreate` shows it.
  if (!_marks) return;
  Label->Wrap = MultiLine;
  if (MultiLine) Label->VerticalAlign = TextVerticalAlign::Top;
  Label->Content = Value();
  Label->Content.insert(_edit->Caret(), _composition);
  if (Placeholder) Placeholder->SetActive(Label->Content.empty());
  _marks->SetEnabled(IsFocused());
  _activeAt = Time::RealNow;
  Scroll(IsFocused());
}

void InputField::Scroll(bool toCaret) {
  SceneObject& label = *Label->Object();
  const int axis = MultiLine ? 1 : 0;
  const Rect window = label.Parent()->LocalRect();
  // The label's positions that bring the near and the far edge of one of its rectangles to the window's.
  const auto atLowEdge = [&](const Rect& rect) { return (window.Min() - rect.Min())[axis]; };
  const auto atHighEdge = [&](const Rect& rect) { return (window.Max() - rect.Max())[axis]; };

  // Starts from the caret after the last character, so there is room for it too and empty text
  // still has a rectangle.
  Rect text = EditMarks::Widened(Label->CaretAt(Label->Content.size()));
  for (const Rect& line : Label->SelectionBoxes(0, Label->Content.size())) text = Union(text, line);

  Vec3 position = label.LocalPosition();
  if (text.Size()[axis] <= window.Size()[axis]) {
    position[axis] = atHighEdge(label.LocalRect());
  } else {
    const Rect caret = EditMarks::Widened(Label->CaretAt(_edit->Caret() + _composition.size()));
    // Moves no further than the caret needs: in a window from 0 to 100, a caret at 150 to 152
    // takes the label from 0 to -52.
    if (toCaret) position[axis] = std::min(std::max(position[axis], atLowEdge(caret)), atHighEdge(caret));
    // Leaves no gap at either end: text from 0 to 300 in that window holds the position between
    // -200 and 0.
    position[axis] = std::min(std::max(position[axis], atHighEdge(text)), atLowEdge(text));
  }
  label.SetLocalPosition(position);
}

}  // namespace engine
