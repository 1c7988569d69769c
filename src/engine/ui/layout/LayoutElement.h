#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace engine {

/// Tells the layouts how much room its object wants.
class LayoutElement final : public Component {
 public:
  /// The parent's layout group leaves the object alone.
  bool IgnoreLayout = false;
  float MinWidth = 0;
  float MinHeight = 0;
  std::optional<float> PreferredWidth;
  std::optional<float> PreferredHeight;
  /// Its share of the room that a row or column has left over.
  float FlexibleWidth = 0;
  float FlexibleHeight = 0;

 private:
  void Bind(Fields& fields) override;
};

}  // namespace engine
