#pragma once

#include <cmath>
#include <vector>

#include "engine/ui/layout/Layout.h"

namespace engine {

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Room kept free inside a rectangle. In a template one number, or [left, top, right, bottom].
struct Insets {
  float Left = 0, Top = 0, Right = 0, Bottom = 0;
};

/// Places the active children of its object. It moves a child only when that child's place changes, so a child can be
/// animated meanwhile.
class LayoutGroup : public Layout {
 public:
  Insets Padding;
  /// Where the children stand when they do not fill the rectangle.
  Alignment ChildAlignment = Alignment::Center;

  /// The room that the children and the padding take.
  float Extent(int axis) const { return ContentExtent(axis) + PaddingAlong(axis); }
  /// Swaps left and right in the alignment and the padding, in a grid's start corner and in a row's order.
  virtual void Mirror();

 protected:
  void Bind(Fields& fields) override;
  virtual float ContentExtent(int axis) const = 0;

  static bool TakesPart(const SceneObject& child);
  /// The object's size within the padding.
  float Room(int axis) const;
  /// The share of spare room that lies before the children, from the left or the top.
  float AlignmentAlong(int axis) const;
  /// Puts the child with this number `offset` from the left or top padding.
  void Place(size_t number, SceneObject& child, int axis, float offset, float size);

 private:
  struct Placement {
    ObjectRef Child;
    Vec2 Position{NAN};
  };

  float PaddingAlong(int axis) const;

  std::vector<Placement> _placements;
};

}  // namespace engine
