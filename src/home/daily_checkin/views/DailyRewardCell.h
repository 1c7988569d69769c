#pragma once

#include <vector>

#include "economy/RewardItem.h"
#include "engine/scene/Component.h"

/// One day of the check-in's calendar. A tap on a day that is due starts the claim.
class DailyRewardCell : public engine::Component {
 public:
  static constexpr const char* CURRENT_DAY_COLOR = "#ffffff";

  /// Does nothing for a day without rewards.
  void Init(int index, const std::vector<RewardItem>& rewards);
  bool CanClaim() const;
  /// A day that cannot be claimed shakes instead.
  void PlayClaimAnimation();

 private:
  void OnCreate() override;
  void OnClick();
  void ShowState();

  int _index = 0;
};
