#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

/// Children one after another. They keep their own sizes unless told otherwise.
class LineLayout : public LayoutGroup {
 public:
  float Spacing = 0;
  /// Gives each child the size that it prefers, as far as there is room, and the flexible ones the rest.
  bool ControlChildWidth = false;
  bool ControlChildHeight = false;
  /// Shares all spare room among the children.
  bool ExpandChildWidth = false;
  bool ExpandChildHeight = false;
  bool Reverse = false;

  void Mirror() override;

 protected:
  explicit LineLayout(int axis) : _axis(axis) {}

 private:
  struct Wish {
    float Least, Preferred, Flexible;
  };

  void Bind(Fields& fields) override;
  float ContentExtent(int axis) const override;
  void Arrange(int axis) override;
  void ArrangeAlong();
  void ArrangeAcross(int axis);
  bool Controls(int axis) const { return axis == 0 ? ControlChildWidth : ControlChildHeight; }
  Wish WishOf(const SceneObject& child, int axis) const;
  Wish TotalWish() const;

  int _axis;
};

/// From left to right.
class RowLayout : public LineLayout {
 public:
  RowLayout() : LineLayout(0) {}
};

/// From the top down.
class ColumnLayout : public LineLayout {
 public:
  ColumnLayout() : LineLayout(1) { ChildAlignment = Alignment::Top; }
};

}  // namespace engine
