#pragma once

#include <functional>
#include <vector>

/// What a game does about its daily check-in. The check-in itself grants nothing.
class IDailyDelegate {
 public:
  using Callback = std::function<void()>;

  virtual ~IDailyDelegate() = default;

  /// Both hand over what has been claimed. The claim goes on when the game calls back.
  virtual void ShowClaimBoxReward(int boxIndex, Callback finishCb) = 0;
  virtual void ShowClaimDailyRewards(const std::vector<int>& dayIndex, Callback finishCb) = 0;

  virtual void OnDailyCheckInPanelShow() = 0;
  virtual void OnDailyCheckInPanelClose() = 0;
  virtual void OnClaimBtnClicked() = 0;
};
