#pragma once

#include "engine/scene/Component.h"

/// Enlarges a background drawn at 1000 x 1668 so that it covers very wide and very tall screens too.
class BgScaler : public engine::Component {
 public:
  static float GetBgScale();

 private:
  void OnStart() override { Object()->SetScale(GetBgScale()); }
};
