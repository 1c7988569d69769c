/*
 * Sets up the second revive offer with its own placement and events. Refusing it leads to the
 * third offer if a win streak is at stake, and to GiveUp otherwise.
 */
#include "level_screens/fail/FailConfirmPanel.h"

#include "ads/AdUnit.h"
#include "core/ScreenHelpers.h"
#include "level_screens/LevelRewards.h"

using namespace engine;

ENGINE_COMPONENT(FailConfirmPanel);

FailConfirmPanel::FailConfirmPanel()
    : RevivePanel({.Placement = AdUnit::PuzzleReviveConfirm,
                   .ShowEvent = "Game_failed_confirm_show",
                   .CloseEvent = "Game_failed_confirm_close"}) {}

void FailConfirmPanel::ShowTips() { LevelRewards::ShowEarned(Part("BgTips/Tips")); }

void FailConfirmPanel::OnRefused() {
  if (LevelRewards::IsStreakAtStake()) return ShowNext(ResourceUtils::FAIL_RE_CONFIRM_PANEL);
  GiveUp();
}
