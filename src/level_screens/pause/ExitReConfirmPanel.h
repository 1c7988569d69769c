#pragma once

#include "level_screens/pause/PlayOrExitPanel.h"

/// Asks once more whether to leave the level, when that ends a win streak.
class ExitReConfirmPanel : public PlayOrExitPanel {
 private:
  void OnStart() override;
  void OnExit() override { LeaveLevel(); }
};
