/*
 * Lays children out in equal cells. Shape counts the cells, ContentExtent turns the count into a
 * size, and Arrange turns each child's turn into a column and row. The column count may depend on
 * the object's width, so widths must be settled before heights.
 */
#include "engine/ui/layout/GridLayout.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace engine {
namespace {

/// Lets cells that fit exactly fit in spite of rounding.
constexpr float SLACK = 0.01f;

}  // namespace

ENGINE_COMPONENT(GridLayout);

void GridLayout::Bind(Fields& fields) {
  LayoutGroup::Bind(fields);
  fields("CellSize", CellSize);
  fields("Spacing", Spacing);
  fields("Columns", Columns);
  fields("StartsRight", StartsRight);
}

void GridLayout::Mirror() {
  LayoutGroup::Mirror();
  StartsRight = !StartsRight;
}

glm::ivec2 GridLayout::Shape() const {
  const auto count = static_cast<int>(
      std::ranges::count_if(Object()->ChildNodes(), [](const auto& child) { return TakesPart(*child); }));
  // One more spacing is added because n cells have only n - 1 gaps: a room of 320 with cells of
  // 100 and gaps of 10 gives 330 / 110, so 3.
  const int fitting = static_cast<int>((Room(0) + Spacing.x + SLACK) / std::max(CellSize.x + Spacing.x, 1.f));
  const int columns = std::max(Columns > 0 ? Columns : fitting, 1);
  // Rows round up: 7 children in 3 columns take 3 rows. No children give 0 by 0.
  return {std::min(columns, count), (count + columns - 1) / columns};
}

float GridLayout::ContentExtent(int axis) const {
  const auto cells = static_cast<float>(Shape()[axis]);
  return cells > 0 ? cells * CellSize[axis] + (cells - 1) * Spacing[axis] : 0;
}

void GridLayout::Arrange(int axis) {
  const int columns = Shape().x;
  const float start = (Room(axis) - ContentExtent(axis)) * AlignmentAlong(axis);
  const auto children = Object()->ChildNodes();
  int placed = 0;
  for (size_t number = 0; number < children.size(); ++number) {
    SceneObject& child = *children[number];
    if (!TakesPart(child)) continue;
    // Counts only children that take part, so skipped ones leave no hole. From the right in 3
    // columns, the fifth child gets column 1, row 1.
    const Vec2 cell(StartsRight ? columns - 1 - placed % columns : placed % columns, placed / columns);
    Resize(child, axis, CellSize[axis]);
    Place(number, child, axis, start + (cell * (CellSize + Spacing))[axis], CellSize[axis]);
    ++placed;
  }
}

}  // namespace engine
