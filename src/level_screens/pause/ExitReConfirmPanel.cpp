/*
 * Shows the win streak that leaving the level would cost.
 */
#include "level_screens/pause/ExitReConfirmPanel.h"

#include "level_screens/LevelRewards.h"

using namespace engine;

ENGINE_COMPONENT(ExitReConfirmPanel);

void ExitReConfirmPanel::OnStart() { LevelRewards::ShowStreak(Part("BgTips/Tips/Lily"), ""); }
