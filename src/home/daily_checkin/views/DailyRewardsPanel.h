#pragma once

#include "home/daily_checkin/views/DailyRewardsView.h"

/// The daily check-in as a game panel. It stays open through the claim.
class DailyRewardsPanel : public DailyRewardsView {
 public:
  void Init(engine::Color bgColor);

 private:
  void OnCreate() override { Connect(Find("SafeArea/Bg"), "CloseButton"); }
  void OnClickClose() override;
};
