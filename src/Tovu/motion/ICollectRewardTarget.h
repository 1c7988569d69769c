#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Math.h"

namespace Brisko {

/// A counter that reward icons fly to. Implement it on a component.
class ICollectRewardTarget {
 public:
  /// In the space of the flying icon's parent.
  virtual engine::Vec3 GetPosition() = 0;
  virtual void OnRewardCollected() = 0;

 protected:
  virtual ~ICollectRewardTarget() = default;
};

/// Knows the counter of each kind of reward.
class ICollectRewardTargetFinder {
 public:
  virtual ~ICollectRewardTargetFinder() = default;

  /// Null when that kind has no counter.
  virtual ICollectRewardTarget* FindCollectRewardTarget(int rewardType) = 0;
};

}  // namespace Brisko
