#pragma once

#include "engine/scene/Component.h"

/// Writes a level's number into its object's text, in the badge's own digits.
class HomeLevel : public engine::Component {
 public:
  void SetLevelNumber(int level);
};
