#pragma once

#include "engine/scene/Component.h"

/// One chest on the streak's bar, with the wins that unlock it.
class StreakRewardCell : public engine::Component {
 public:
  void SetReward(int colorIndex, int levelCount, engine::Vec3 localPos, bool isReceived);
};

/// Marks a part of the streak panel that is never shown.
class StreakLoseCell : public engine::Component {
  void OnCreate() override { SetActive(false); }
};
