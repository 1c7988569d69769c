#pragma once

#include "home/daily_checkin/IDailyDelegate.h"

/// This game's side of the daily check-in: grants and shows what is claimed, and reports to the analytics.
class ZovevOvaviZozurazIrudorar : public IDailyDelegate {
 public:
  /// The switch of the whole check-in.
  static bool IsDailyCheckInCanOpen() { return false; }

  /// Both grant within the call, and call back once: when the reward's pop-up has gone, or at once without one.
  void ShowClaimBoxReward(int boxId, Callback finishCb) override;
  void ShowClaimDailyRewards(const std::vector<int>& dayIndex, Callback finishCb) override;

  void OnDailyCheckInPanelShow() override;
  void OnDailyCheckInPanelClose() override;
  void OnClaimBtnClicked() override;
};
