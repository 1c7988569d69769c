#pragma once

#include <optional>

#include "engine/ui/layout/Layout.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

/// Sizes its object to what the object's text or layout group needs.
class SizeFitter : public Layout {
 public:
  FitMode HorizontalFit = FitMode::Unconstrained;
  FitMode VerticalFit = FitMode::Unconstrained;

  /// The size that it gives the object along an axis; nothing for an axis that it leaves alone.
  virtual std::optional<float> FittedSize(int axis) const;

 protected:
  void Bind(Fields& fields) override;

 private:
  void Arrange(int axis) final;
};

}  // namespace engine
