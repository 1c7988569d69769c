#pragma once

#include "level_screens/fail/RevivePanel.h"

/// The first offer after a lost level. It says why the level was lost.
class FailPanel : public RevivePanel {
 public:
  FailPanel();

 private:
  void ShowTips() override;
  void OnRefused() override;
  void BeforeRevive() override;

  /// Flies a clock to the HUD's. It outlives the pop-up.
  static engine::Task<> PlayFlyClockAnim();
};
