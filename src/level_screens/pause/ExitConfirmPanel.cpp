/*
 * Shows what the level has earned, and leaves on exit unless a win streak is at stake, when a
 * second question follows.
 */
#include "level_screens/pause/ExitConfirmPanel.h"

#include "core/ScreenHelpers.h"
#include "level_screens/LevelRewards.h"

using namespace engine;

ENGINE_COMPONENT(ExitConfirmPanel);

void ExitConfirmPanel::OnStart() { LevelRewards::ShowEarned(Part("BgTips/Tips")); }

void ExitConfirmPanel::OnExit() {
  if (LevelRewards::IsStreakAtStake()) {
    HandOver(ResourceUtils::EXIT_RE_CONFIRM_PANEL, 0.1f, 0.1f);
  } else {
    LeaveLevel();
  }
}
