// Rich text, such as a notice or a name: parsed, laid out, painted and pointed at.

#include "engine/render/DrawList.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextPainter.h"
#include "fuzz/Mutator.h"
#include "fuzz/Target.h"

namespace fuzz {
namespace {

using namespace engine;

// Lays out each input as rich text in one fixed box, with switches taken from the input's length,
// so the same input gets the same format again. Run first compares the escaped text with the raw
// one, then passes a single layout to PointAt and Paint. No input is refused: what goes wrong has
// to end the process.
constexpr Vec2 BOX{300, 100};

/// One of the combinations of a format's switches.
TextFormat FormatNumbered(size_t number) {
  // Each call takes the lowest bit and shifts the rest down. Length 5 is binary 101: Wrap and
  // Ellipsis are on, AutoSize and RightToLeft off.
  const auto next = [&] { return std::exchange(number, number / 2) % 2 == 1; };
  return {.Wrap = next(), .AutoSize = next(), .Ellipsis = next(), .RightToLeft = next()};
}

void PointAt(const TextLayout& layout) {
  for (const Vec2 point : {Vec2(-1), BOX / 2.f, BOX * 2.f}) {
    layout.LinkAt(point);
    const size_t offset = layout.OffsetAt(point);
    const size_t before = layout.StepCaret(offset, false);
    const size_t after = layout.StepCaret(offset, true);
    // An offset equal to the size is allowed: the caret then stands behind the last character.
    if (after > layout.Plain().size()) Fail("the caret left the text");
    layout.CaretAt(offset);
    layout.SelectionBoxes(before, after);
  }
}

void Paint(const TextLayout& layout) {
  DrawList list;
  list.Reset(BOX);
  const TextLook look;
  TextPainter(list, layout, look, {0, 0, BOX.x, BOX.y}, 1).Paint({1, 1, 1, 1});
  GlyphAtlas::Shared().Trim();
}

bool Run(std::string_view input) {
  const TextFormat format = FormatNumbered(input.size());
  if (RichText::Parse(RichText::Escape(input), format.FontSize).Plain != RichText::WithoutTags(input).Plain) {
    Fail("an escaped text is not shown as it stands");
  }
  const TextLayout layout(input, format, BOX);
  PointAt(layout);
  Paint(layout);
  return true;
}

const TargetEntry TEXT({"text", [] { return Run; },
                        [](Mutator& mutator, std::string_view input) { return mutator.Text(input); }});

}  // namespace
}  // namespace fuzz
