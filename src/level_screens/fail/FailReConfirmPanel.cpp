/*
 * Sets up the third revive offer, which shows the streak at stake. It is the last of the chain: a
 * refusal goes straight to GiveUp.
 */
#include "level_screens/fail/FailReConfirmPanel.h"

#include "ads/AdUnit.h"
#include "level_screens/LevelRewards.h"

using namespace engine;

ENGINE_COMPONENT(FailReConfirmPanel);

FailReConfirmPanel::FailReConfirmPanel()
    : RevivePanel({.Placement = AdUnit::PuzzleReviveReConfirm,
                   .ShowEvent = "Game_failed_loselily_show",
                   .CloseEvent = "Game_failed_loselily_close"}) {}

void FailReConfirmPanel::ShowTips() { LevelRewards::ShowStreak(Part("BgTips/Tips/Lily"), "x"); }
