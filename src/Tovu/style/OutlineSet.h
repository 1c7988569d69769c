#pragma once

#include "engine/scene/Component.h"

/// Gives its object's `Text` an outline colour when it starts.
class OutlineSet : public engine::Component {
 public:
  engine::Color OutlineColor;

 private:
  void Bind(engine::Fields& fields) override;
  void OnStart() override;
};
