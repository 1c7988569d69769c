/*
 * Resizes its own object through Arrange. FittedSize is separate so that a parent's line layout
 * can learn the size before it is applied.
 */
#include "engine/ui/layout/SizeFitter.h"

#include "engine/scene/Fields.h"

namespace engine {

ENGINE_COMPONENT(SizeFitter);

void SizeFitter::Bind(Fields& fields) {
  fields("HorizontalFit", HorizontalFit);
  fields("VerticalFit", VerticalFit);
}

std::optional<float> SizeFitter::FittedSize(int axis) const {
  const FitMode mode = axis == 0 ? HorizontalFit : VerticalFit;
  if (mode == FitMode::Unconstrained) return std::nullopt;
  return mode == FitMode::MinSize ? MinSize(*Object(), axis) : PreferredSize(*Object(), axis);
}

void SizeFitter::Arrange(int axis) {
  // An unconstrained axis has no value and keeps its present size.
  if (const std::optional<float> size = FittedSize(axis)) Resize(*Object(), axis, *size);
}

}  // namespace engine
