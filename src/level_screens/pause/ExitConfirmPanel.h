#pragma once

#include "level_screens/pause/PlayOrExitPanel.h"

/// Asks whether to leave the level, and shows what it has earned so far.
class ExitConfirmPanel : public PlayOrExitPanel {
 private:
  void OnStart() override;
  void OnExit() override;
};
