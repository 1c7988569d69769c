/*
 * Types into input fields through the keyboard and checks their values, the shown label, the caret
 * and the focus. Keystrokes go to the focused field, so each test first taps a field or calls
 * Focus. Frames are run before the results are read.
 */
#include "engine/input/Keyboard.h"
#include "engine/text/Text.h"
#include "engine/ui/InputField.h"
#include "tests/engine/ui/UiTest.h"

namespace engine {
namespace {

class InputFieldTest : public UiTest {
 protected:
  // The label is not assigned to the field here; the InputField has to find it in the boxes built
  // before it.
  Handle<InputField> AddField(Vec2 position = Vec2(0), bool multiLine = false) {
    const ObjectRef box = Box("Field", Root, {200, 100}, position);
    const Handle<Text> label = Box("Text", Box("Text Area", box, {200, 100}), {200, 100})->Add<Text>();
    label->Align = TextAlign::Left;
    const Handle<InputField> field = box->Add<InputField>();
    field->MultiLine = multiLine;
    return field;
  }
};

TEST_F(InputFieldTest, KeysEditWholeCharacters) {
  struct Case {
    std::string Before;
    std::vector<KeyStroke> Strokes;
    std::string After;
  };
  const auto typed = [](const char* text) { return KeyStroke{.Text = text}; };
  const auto control = [](Key key) { return KeyStroke{.Pressed = key, .Control = true}; };
  // What looks like one character goes in one stroke: the joined family, or a letter with its
  // accent. Cut, paste and undo work on the selection, a line break turns into a space, and broken
  // or control bytes are dropped. In the last case 7 of 10 characters are taken, so only three of
  // the four typed ones fit.
  const Case cases[] = {
      {"a👨‍👩‍👧", {{Key::Backspace}}, "a"},
      {"e\u0301x", {{Key::Home}, {Key::Delete}, {Key::Backspace}}, "x"},
      {"one two", {control(Key::Backspace), typed("2")}, "one 2"},
      {"abc", {{Key::Left, true}, control(Key::X), {Key::Home}, control(Key::V)}, "cab"},
      {"abc", {control(Key::A), typed("x"), control(Key::Z)}, "abc"},
      {"", {typed("a\r\nb\xff\x01")}, "a b"},
      {"1234567", {{Key::Home}, typed("äöüß")}, "äöü1234567"},
  };
  const Handle<InputField> field = AddField();
  field->CharacterLimit = 10;
  Tap(MIDDLE);
  for (const Case& test : cases) {
    field->SetValue(test.Before);
    for (const KeyStroke& stroke : test.Strokes) {
      stroke.Text.empty() ? Keyboard::Press(stroke.Pressed, stroke.Shift, stroke.Control) : Keyboard::Type(stroke.Text);
    }
    Frames();
    EXPECT_EQ(field->Value(), test.After) << test.Before;
  }
}

TEST_F(InputFieldTest, ACompositionShowsButCountsOnlyOnceCommitted) {
  const Handle<InputField> field = AddField();
  field->Focus();
  // The composed text is only a preview: the label shows it, the value stays empty until Type
  // commits the final character.
  Keyboard::Compose("ni");
  Frames();
  EXPECT_EQ(field->Label->Content, "ni");
  EXPECT_EQ(field->Value(), "");
  Keyboard::Type("你");
  Frames();
  EXPECT_EQ(field->Label->Content, "你");
}

TEST_F(InputFieldTest, TheCaretStaysInView) {
  for (const bool multiLine : {false, true}) {
    const Handle<InputField> field = AddField(Vec2(0), multiLine);
    field->Focus();
    Keyboard::Type("Far more words than such a small field can show at once");
    for (const Key key : {Key::End, Key::Home}) {
      // With control held, the keys go to the ends of the whole text, not just of the line.
      Keyboard::Press(key, false, true);
      Frames();
      // The caret may sit exactly on the border, so a point one unit further in is tested.
      EXPECT_TRUE(Canvas::ScreenRect(*field->Object()).Contains(*Keyboard::Caret() + Vec2(1))) << multiLine;
    }
  }
}

TEST_F(InputFieldTest, TheFocusMovesByTabAndEndsWithATapElsewhereOrWithTheField) {
  // The second field lies 200 lower and the boxes are 100 high, so a tap in the middle hits only
  // the first.
  const Handle<InputField> first = AddField(), second = AddField({0, -200});
  Tap(MIDDLE);
  Keyboard::Type("a");
  Keyboard::Press(Key::Tab);
  Keyboard::Type("b");
  Frames();
  EXPECT_EQ(first->Value() + "|" + second->Value(), "a|b");
  Tap({5, 5});
  EXPECT_FALSE(InputField::Focused());
  Tap(MIDDLE);
  // The field goes while it has the focus, and the keyboard must not keep a caret for it.
  first->Object()->Destroy();
  Frames();
  EXPECT_FALSE(Keyboard::Caret());
}

}  // namespace
}  // namespace engine
