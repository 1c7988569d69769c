#pragma once

#include "engine/ui/layout/SizeFitter.h"

/// A `SizeFitter` that keeps the preferred size within bounds. An axis whose two bounds are 0 is not bounded.
class CustomContentSizeFitter : public engine::SizeFitter {
 public:
  float MinWidth() const { return _min.x; }
  float MaxWidth() const { return _max.x; }
  float MinHeight() const { return _min.y; }
  float MaxHeight() const { return _max.y; }
  /// Each pushes the opposite bound along, so that a minimum never exceeds its maximum.
  void SetMinWidth(float width) { SetMin(0, width); }
  void SetMaxWidth(float width) { SetMax(0, width); }
  void SetMinHeight(float height) { SetMin(1, height); }
  void SetMaxHeight(float height) { SetMax(1, height); }

  std::optional<float> FittedSize(int axis) const override;

 private:
  void Bind(engine::Fields& fields) override;
  void SetMin(int axis, float size);
  void SetMax(int axis, float size);

  engine::Vec2 _min{0};
  engine::Vec2 _max{0};
};
