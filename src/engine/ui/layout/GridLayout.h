#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

/// Children of one size, row by row from the top.
class GridLayout : public LayoutGroup {
 public:
  GridLayout() { ChildAlignment = Alignment::Top; }

  Vec2 CellSize{100};
  Vec2 Spacing{0};
  /// Left at 0, as many as fit.
  int Columns = 0;
  /// Fills each row from the right.
  bool StartsRight = false;

  void Mirror() override;

 private:
  void Bind(Fields& fields) override;
  float ContentExtent(int axis) const override;
  void Arrange(int axis) override;
  /// How many columns and rows the children take.
  glm::ivec2 Shape() const;
};

}  // namespace engine
