/*
 * Holds the arithmetic that the layout groups share. A subclass works out sizes and offsets within
 * the padding, using Room and AlignmentAlong, and Place turns each offset into an anchored
 * position.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include <utility>

#include "engine/scene/Fields.h"
#include "engine/ui/layout/LayoutElement.h"

namespace engine {
namespace {

/// `Alignment` lists its places row by row.
constexpr int PLACES_IN_ROW = 3;

}  // namespace

void LayoutGroup::Bind(Fields& fields) {
  Vec4 padding(0);
  fields("Padding", padding);
  Padding = {padding[0], padding[1], padding[2], padding[3]};
  fields("ChildAlignment", ChildAlignment);
}

void LayoutGroup::Mirror() {
  const int place = static_cast<int>(ChildAlignment), column = place % PLACES_IN_ROW;
  // Only the column flips: TopLeft, 0, becomes TopRight, 2, while Top, 1, stays.
  ChildAlignment = static_cast<Alignment>(place - column + (PLACES_IN_ROW - 1 - column));
  std::swap(Padding.Left, Padding.Right);
}

bool LayoutGroup::TakesPart(const SceneObject& child) {
  if (!child.IsActiveSelf()) return false;
  const LayoutElement* element = child.Peek<LayoutElement>();
  return !element || !element->IsEnabled() || !element->IgnoreLayout;
}

float LayoutGroup::PaddingAlong(int axis) const {
  return axis == 0 ? Padding.Left + Padding.Right : Padding.Top + Padding.Bottom;
}

float LayoutGroup::Room(int axis) const { return Object()->Size()[axis] - PaddingAlong(axis); }

float LayoutGroup::AlignmentAlong(int axis) const {
  const int place = static_cast<int>(ChildAlignment);
  // Right is place 5, so it gives 2 / 2 = 1 across and 1 / 2 = 0.5 down.
  return static_cast<float>(axis == 0 ? place % PLACES_IN_ROW : place / PLACES_IN_ROW) / (PLACES_IN_ROW - 1);
}

void LayoutGroup::Place(size_t number, SceneObject& child, int axis, float offset, float size) {
  const float whole = Object()->Size()[axis];
  // Heights count upwards from the bottom edge: in 200, with a top padding of 10, an offset of 20
  // and a size of 50, the low edge is at 120.
  const float lowEdge = axis == 0 ? Padding.Left + offset : whole - Padding.Top - offset - size;
  const float anchor = Lerp(child.AnchorMin[axis], child.AnchorMax[axis], child.Pivot[axis]);
  const float position = lowEdge + size * child.Pivot[axis] - whole * anchor;

  if (number >= _placements.size()) _placements.resize(number + 1);
  Placement& last = _placements[number];
  // A different child in this slot resets the position to NAN, which equals nothing, so its first
  // placement is written on both axes.
  if (last.Child.Get() != &child) last = {&child};
  if (std::exchange(last.Position[axis], position) != position) child.AnchoredPosition[axis] = position;
}

}  // namespace engine
