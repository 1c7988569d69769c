// The commands that touch and type.

#include "drive/Appearance.h"
#include "drive/Command.h"
#include "drive/Target.h"
#include "engine/input/Input.h"
#include "engine/input/Keyboard.h"
#include "engine/render/Screen.h"

namespace drive {
namespace {

constexpr double DEFAULT_DRAG_SECONDS = 0.3;

/// Scripts count from the top left.
engine::Vec2 ReadPoint(Arguments& in) {
  // Two statements, so that x is certain to be read before y.
  const double x = in.Number();
  const double y = in.Number();
  // Row 0 is on the screen, though the top edge itself is not.
  constexpr double WITHIN_TOP_ROW = 0.01;
  // With a height of 1920, y 100 becomes 1820, and y 0 becomes 1919.99.
  return {x, engine::Screen::Height() - (y == 0 ? WITHIN_TOP_ROW : y)};
}

const Command TAP("tap TARGET | tap X Y", [](Driver& driver, Arguments& in) {
  // The copy looks ahead without using up `in`. A number with something after it is a point, as in
  // `tap 30 40`, while a lone number, as in `tap 7`, is still looked up as a target.
  Arguments afterFirst = in;
  afterFirst.Word();
  const bool isPoint = in.AtNumber() && !afterFirst.Empty();
  driver.Tap(isPoint ? ReadPoint(in) : TouchPointOf(*RequireTarget(in.Word())));
});

const Command DRAG("drag X1 Y1 X2 Y2 [SECONDS]", [](Driver& driver, Arguments& in) {
  const engine::Vec2 from = ReadPoint(in);
  const engine::Vec2 to = ReadPoint(in);
  driver.Drag(from, to, in.Number(DEFAULT_DRAG_SECONDS));
});

const Command WHEEL("wheel TARGET NOTCHES", [](Driver& driver, Arguments& in) {
  // The target is resolved before the wheel turns, and NOTCHES is read after it, in the order they
  // are typed.
  const engine::Vec2 point = TouchPointOf(*RequireTarget(in.Word()));
  engine::Input::TurnWheel(point, {0, in.Number()});
  driver.Frame();
});

// Called before any key is sent, so that typing without a focused field is reported as a failure.
void RequireFocusedField() {
  if (!engine::Keyboard::Caret()) throw std::runtime_error("No field has the focus");
}

const Command TYPE("type TEXT", [](Driver& driver, Arguments& in) {
  RequireFocusedField();
  engine::Keyboard::Type(in.Rest());
  driver.Frame();
});

const Command ERASE("erase", [](Driver& driver, Arguments&) {
  RequireFocusedField();
  // Control+A selects the whole text, so that the single Backspace after it empties the field.
  engine::Keyboard::Press(engine::Key::A, /*shift=*/false, /*control=*/true);
  engine::Keyboard::Press(engine::Key::Backspace);
  driver.Frame();
});

}  // namespace
}  // namespace drive
