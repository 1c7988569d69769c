/*
 * Draws the selection boxes in a fixed tint, then the caret over them in the given color. Both
 * fade with that color's alpha.
 */
#include "engine/ui/detail/EditMarks.h"

#include "engine/render/DrawList.h"

namespace engine {
namespace {

constexpr float CARET_WIDTH = 3;
constexpr Color HIGHLIGHT{0.2f, 0.6f, 1, 0.35f};

}  // namespace

// Grows to the right only.
Rect EditMarks::Widened(const Rect& caret) { return {caret.X, caret.Y, CARET_WIDTH, caret.Height}; }

void EditMarks::Draw(DrawList& list, const Rect&, engine::Color color) {
  for (const Rect& box : Highlights) list.AddRect(box, HIGHLIGHT.WithAlpha(HIGHLIGHT.A * color.A));
  if (Caret) list.AddRect(Widened(*Caret), color);
}

}  // namespace engine
