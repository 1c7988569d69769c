/*
 * Moves one shared bubble between the rows of a list. Toggle records the row and converts its
 * position, then PopUpAt places and grows the bubble, after Shrink if it was still visible
 * elsewhere. Both keep their tween in `_motion` and kill the previous one first, so that two never
 * scale the bubble at once.
 */
#include "social/widgets/RowBubble.h"

#include <utility>

#include "core/utils/Utils.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace Tovu {
namespace {

constexpr float STEP_SECONDS = 0.08f;
constexpr float SMALL_SCALE = 0.4f;
constexpr float OVERSHOOT_SCALE = 1.2f;
/// The bubble hangs below a row whose top is higher than this, and stands above any other.
constexpr float FLIP_Y = 27;

struct Placement {
  float OffsetY, ArrowAnchorY, ArrowY, ArrowScaleY;
};
constexpr Placement BELOW{-130, 1, 5, 1};
constexpr Placement ABOVE{20, 0, 2, -1};

}  // namespace

ENGINE_COMPONENT(RowBubble);

void RowBubble::Toggle(ObjectRef row) {
  if (row == _selectedRow) return Deselect();
  _selectedRow = row;
  // Taken in the space of the bubble's parent, as PopUpAt sets a local position.
  const Vec3 position = Utils::ConvertLocPosToLocPos(row, Object()->Parent());
  if (!Object()->IsActiveSelf()) return PopUpAt(position);
  Shrink().OnComplete([this, position] { PopUpAt(position); });
}

void RowBubble::Hide() {
  Shrink().OnComplete([this] { SetActive(false); });
}

void RowBubble::Deselect() {
  // Clears the selection before hiding, so a second call does nothing.
  if (std::exchange(_selectedRow, nullptr)) Hide();
}

void RowBubble::PopUpAt(Vec3 rowPosition) {
  // A row at y 30 has its bubble at -100, one at 27 at 47 with the arrow flipped.
  const Placement& placement = rowPosition.y > FLIP_Y ? BELOW : ABOVE;
  const ObjectRef arrow = Find("Arrow");
  arrow->AnchorMin = arrow->AnchorMax = {0.5f, placement.ArrowAnchorY};
  arrow->AnchoredPosition = {0, placement.ArrowY};
  arrow->Scale = {1, placement.ArrowScaleY, 1};

  SetActive(true);
  Object()->SetScale(SMALL_SCALE);
  Object()->SetLocalPosition(rowPosition + Vec3(0, placement.OffsetY, 0));
  _motion.Kill();
  _motion = Sequence(this)
                .Append(tween::Scale(Object(), OVERSHOOT_SCALE, STEP_SECONDS))
                .Append(tween::Scale(Object(), 1, STEP_SECONDS));
}

Sequence RowBubble::Shrink() {
  _motion.Kill();
  Sequence shrink = Sequence(this)
                        .Append(tween::Scale(Object(), OVERSHOOT_SCALE, STEP_SECONDS))
                        .Append(tween::Scale(Object(), SMALL_SCALE, STEP_SECONDS));
  _motion = shrink;
  return shrink;
}

}  // namespace Tovu
