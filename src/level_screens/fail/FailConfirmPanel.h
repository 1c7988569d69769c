#pragma once

#include "level_screens/fail/RevivePanel.h"

/// The second offer after a lost level. It shows what the level has earned so far.
class FailConfirmPanel : public RevivePanel {
 public:
  FailConfirmPanel();

 private:
  void ShowTips() override;
  void OnRefused() override;
};
