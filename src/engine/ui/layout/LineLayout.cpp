/*
 * Lines children up along one axis, 0 for a row and 1 for a column. WishOf states what a child
 * wants, and TotalWish adds the wishes up. ArrangeAlong shares the room out by that total, while
 * ArrangeAcross fits each child on its own. ContentExtent answers with the sum along the line and
 * the largest child across it.
 */
#include "engine/ui/layout/LineLayout.h"

#include "engine/scene/Fields.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/SizeFitter.h"

namespace engine {
namespace {

/// The size that a child has, or is about to give itself.
float OwnSize(const SceneObject& child, int axis) {
  // A child's fitter runs after its parent's group, so the child's present size may be out of
  // date; the fitter is asked for the coming one.
  const SizeFitter* fitter = child.Peek<SizeFitter>();
  const std::optional<float> fitted = fitter && fitter->IsEnabled() ? fitter->FittedSize(axis) : std::nullopt;
  return fitted ? *fitted : child.Size()[axis];
}

}  // namespace

ENGINE_COMPONENT(RowLayout);
ENGINE_COMPONENT(ColumnLayout);

void LineLayout::Bind(Fields& fields) {
  LayoutGroup::Bind(fields);
  fields("Spacing", Spacing);
  fields("ControlChildWidth", ControlChildWidth);
  fields("ControlChildHeight", ControlChildHeight);
  fields("ExpandChildWidth", ExpandChildWidth);
  fields("ExpandChildHeight", ExpandChildHeight);
  fields("Reverse", Reverse);
}

LineLayout::Wish LineLayout::WishOf(const SceneObject& child, int axis) const {
  const float expands = (axis == 0 ? ExpandChildWidth : ExpandChildHeight) ? 1 : 0;
  if (!Controls(axis)) {
    const float size = OwnSize(child, axis);
    // Least and preferred are equal, so a child that is not controlled cannot be squeezed.
    return {size, size, expands};
  }
  const LayoutElement* element = child.Peek<LayoutElement>();
  const float flexible = !element ? 0 : axis == 0 ? element->FlexibleWidth : element->FlexibleHeight;
  // Expanding counts as a share of at least 1: a flexible value of 0 becomes 1, and 2 stays 2.
  return {MinSize(child, axis), PreferredSize(child, axis), std::max(flexible, expands)};
}

LineLayout::Wish LineLayout::TotalWish() const {
  Wish total{0, 0, 0};
  // Zero before the first child, so three children add two spacings.
  float gap = 0;
  for (const auto& child : Object()->ChildNodes()) {
    if (!TakesPart(*child)) continue;
    const Wish wish = WishOf(*child, _axis);
    total = {total.Least + gap + wish.Least, total.Preferred + gap + wish.Preferred, total.Flexible + wish.Flexible};
    gap = Spacing;
  }
  return total;
}

void LineLayout::Mirror() {
  LayoutGroup::Mirror();
  // A row read from the right starts at the right.
  if (_axis == 0) Reverse = !Reverse;
}

float LineLayout::ContentExtent(int axis) const {
  if (axis == _axis) return TotalWish().Preferred;
  float extent = 0;
  for (const auto& child : Object()->ChildNodes()) {
    // A child that stretches with this object has no say in its size, or the two would grow without end.
    const bool follows = !Controls(axis) && child->AnchorMin[axis] != child->AnchorMax[axis];
    if (TakesPart(*child) && !follows) extent = std::max(extent, WishOf(*child, axis).Preferred);
  }
  return extent;
}

void LineLayout::Arrange(int axis) { axis == _axis ? ArrangeAlong() : ArrangeAcross(axis); }

void LineLayout::ArrangeAlong() {
  const Wish total = TotalWish();
  const float room = Room(_axis);
  // How far children grow from least to preferred: least 100, preferred 300 and room 200 give 0.5.
  // Equal totals give 1, which avoids dividing by zero.
  const float granted =
      total.Preferred > total.Least ? Clamp01((room - total.Least) / (total.Preferred - total.Least)) : 1;
  const float spare = room - Lerp(total.Least, total.Preferred, granted);
  const float sparePerShare = total.Flexible > 0 && spare > 0 ? spare / total.Flexible : 0;
  // Shares use up all spare room, so the line starts at 0. Otherwise it is aligned, even when it
  // is too long: 20 too much, centered, starts at -10.
  float offset = sparePerShare > 0 ? 0 : spare * AlignmentAlong(_axis);

  const auto children = Object()->ChildNodes();
  for (size_t i = 0; i < children.size(); ++i) {
    // The walk turns round but the number stays the child's own index, so Place finds the same
    // slot either way.
    const size_t number = Reverse ? children.size() - 1 - i : i;
    SceneObject& child = *children[number];
    if (!TakesPart(child)) continue;
    const Wish wish = WishOf(child, _axis);
    const float cell = Lerp(wish.Least, wish.Preferred, granted) + wish.Flexible * sparePerShare;
    const float size = Controls(_axis) ? cell : wish.Preferred;
    if (Controls(_axis)) Resize(child, _axis, size);
    // A child that keeps its size is aligned in its wider cell: 50 in a cell of 80, centered,
    // moves by 15.
    Place(number, child, _axis, offset + (cell - size) * AlignmentAlong(_axis), size);
    offset += cell + Spacing;
  }
}

void LineLayout::ArrangeAcross(int axis) {
  const float room = Room(axis);
  const auto children = Object()->ChildNodes();
  for (size_t number = 0; number < children.size(); ++number) {
    SceneObject& child = *children[number];
    if (!TakesPart(child)) continue;
    const Wish wish = WishOf(child, axis);
    float size = wish.Preferred;
    if (Controls(axis)) {
      // Flexible children fill the room and others stop at it, but the minimum wins: preferred
      // 150, minimum 120 and room 100 give 120.
      size = std::max(wish.Least, wish.Flexible > 0 ? room : std::min(room, size));
      Resize(child, axis, size);
    }
    Place(number, child, axis, (room - size) * AlignmentAlong(axis), size);
  }
}

}  // namespace engine
