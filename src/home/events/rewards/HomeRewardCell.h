#pragma once

#include "economy/RewardItem.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

/// One line of a `HomeRewardPanel`: an icon and an amount.
class HomeRewardCell : public engine::Component {
 public:
  static engine::Task<engine::Handle<HomeRewardCell>> CreateCell(engine::ObjectRef parent);

  RewardItem Reward;

  void SetReward(RewardItem reward, bool changeIcon);
  /// Both do nothing for a cell without particles.
  void PlayEffects();
  void StopEffects();
};
