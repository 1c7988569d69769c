#pragma once

#include "engine/scene/Component.h"

/// Shows the maker's name.
class EggPanel : public engine::Component {
 private:
  void OnCreate() override;
};
