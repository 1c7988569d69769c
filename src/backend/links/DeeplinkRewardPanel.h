#pragma once

#include <string>
#include <vector>

#include "economy/RewardItem.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

/// Shows what a bonus link holds and grants it, once. Closing it leaves the link good for later.
class DeeplinkRewardPanel : public engine::Component {
 public:
  static engine::Handle<DeeplinkRewardPanel> Show(std::vector<RewardInventory> rewards);

  std::vector<RewardInventory> Rewards;
  /// Nothing is granted once this token is redeemed, such as by another panel for the same link.
  std::string RedeemToken;
  /// Raised after the rewards were granted.
  engine::Event<> OnClickClaimCallback;

 private:
  void OnCreate() override;
  void OnStart() override { InitReward(); }
  void InitReward();
  void SetReward(const std::string& cellName, int64_t count);
  void ClaimReward();
  engine::Task<> ShowClaimPanel();
  void ClosePanel();

  engine::ObjectRef _bg;
  bool _isClaimed = false;
};
