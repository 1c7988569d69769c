#pragma once

#include "level_screens/fail/RevivePanel.h"

/// The third offer after a lost level, for a player with a win streak to lose.
class FailReConfirmPanel : public RevivePanel {
 public:
  FailReConfirmPanel();

 private:
  void ShowTips() override;
  void OnRefused() override { GiveUp(); }
};
