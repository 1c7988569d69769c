#pragma once

#include "engine/tasks/Task.h"
#include "home/daily_checkin/views/DailyRewardsView.h"

/// The daily check-in as a kit dialog. It closes as the claim starts, and with nothing to claim it counts down to the
/// next day.
class DailyRewardsDialog : public DailyRewardsView {
 public:
  static constexpr const char* PATH = "Home/DailyCheckIn/Prefabs/DailyRewardsDialog.prefab";

 private:
  void OnStart() override;
  void OnClickClose() override;
  void Claim() override;
  void Dismiss();
  engine::Routine CountDownToMidnight();
};
