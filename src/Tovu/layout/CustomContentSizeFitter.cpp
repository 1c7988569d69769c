/*
 * Clamps the preferred size that the base class computes; other fit modes and missing sizes pass
 * through unchanged.
 */
#include "Tovu/layout/CustomContentSizeFitter.h"

#include "engine/scene/Fields.h"

ENGINE_COMPONENT(CustomContentSizeFitter);

void CustomContentSizeFitter::Bind(engine::Fields& fields) {
  SizeFitter::Bind(fields);
  fields("MinWidth", _min.x);
  fields("MaxWidth", _max.x);
  fields("MinHeight", _min.y);
  fields("MaxHeight", _max.y);
}

void CustomContentSizeFitter::SetMin(int axis, float size) {
  _min[axis] = size;
  // With a maximum of 100, a new minimum of 150 raises both to 150.
  _max[axis] = std::max(_max[axis], size);
}

void CustomContentSizeFitter::SetMax(int axis, float size) {
  _max[axis] = size;
  _min[axis] = std::min(_min[axis], size);
}

std::optional<float> CustomContentSizeFitter::FittedSize(int axis) const {
  const std::optional<float> size = SizeFitter::FittedSize(axis);
  const bool isPreferred = (axis == 0 ? HorizontalFit : VerticalFit) == engine::FitMode::PreferredSize;
  if (!size || !isPreferred || (_min[axis] == 0 && _max[axis] == 0)) return size;
  // Bounds of 50 and 100 turn 30 into 50 and 200 into 100. The minimum is applied last, so it wins
  // if bound fields cross.
  return std::max(std::min(*size, _max[axis]), _min[axis]);
}
