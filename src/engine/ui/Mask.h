#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Shows its object's children only within the shape of the object's graphic. Touches go by the object's rectangle.
class Mask : public Component {
 public:
  /// Shows the children only outside the graphic's shape: a hole. Touches on them are left alone.
  bool Inverse = false;
  /// Whether the graphic that gives the shape is seen as well.
  bool ShowGraphic = false;
  /// Masks the siblings that follow instead of the children, so that a hole can move and grow without its cover.
  bool CutsSiblings = false;

 private:
  void Bind(Fields& fields) override;
};

/// Shows its object's children, and lets them be touched, only within its rectangle. Much cheaper than a `Mask`.
class RectMask final : public Component {};

}  // namespace engine
