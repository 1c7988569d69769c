#pragma once

#include "home/IHomeEventBase.h"

/// The icon of the daily check-in. The home page carries none while the check-in is switched off.
class HomeEventDaily : public IHomeEventBase {
 public:
  static bool IsShow();

  HomeEvent GetEventType() const override { return HomeEvent::DailyCheckIn; }
  void StartProgress() override { FinishAfter(TryShowDailyRewards()); }

  engine::Task<> ShowDailyPanel();
  void OnDailyEventDone();

 private:
  void OnCreate() override;
  /// The controller does not know this icon, so it finds its page itself.
  void OnStart() override { IInit(); }
  void Init() override {}
  engine::Task<> TryShowDailyRewards();

  engine::ObjectRef _dailyPanel;
};
