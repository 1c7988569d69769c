/*
 * Fills the pop-up shown before a level with the win streak's progress and reward, and covers them
 * with a lock while the level is too low. Both the play and the close button go on only if Choose
 * agrees, and differ in what they log and in the vibration.
 */
#include "level_screens/boosters/BoosterPanel.h"

#include <algorithm>

#include "Tovu/widgets/ProgressBar.h"
#include "backend/data/UserDataManager.h"
#include "board/GameData.h"
#include "board/GameUtils.h"
#include "core/ScreenHelpers.h"
#include "level_screens/LevelRewards.h"
#include "level_screens/ToolManager.h"

using namespace engine;

ENGINE_COMPONENT(BoosterPanel);

void BoosterPanel::OnStart() {
  BindButton("CloseBtn", &BoosterPanel::OnCloseClick);
  BindButton("PlayBtn", &BoosterPanel::OnPlayClick);
  BindButton("BgTips/TipsBtn", &BoosterPanel::OnInfoBtnClick);
  ShowLevel();
  ShowLily();
  // Has to follow ShowLily, which switches the count on for a streak above 0; the lock then hides
  // it again.
  if (!Managers::ToolMgr->IsLilyToolEnable()) SetLilyLocked();
  LogLevelEvent("Booster_show");
}

void BoosterPanel::ShowLily() {
  // The saved streak is capped for display: 5 wins show as 3 of 3, with the light on.
  const int streak = std::min(Managers::UserData->BoosterLevel(), ToolManager::MAX_BOOSTER_LEVEL);
  Part("BgTips/ProgressBg")->Get<ProgressBar>()->SetPercent(streak, ToolManager::MAX_BOOSTER_LEVEL);
  Part("BgTips/RewardLight")->SetActive(streak == ToolManager::MAX_BOOSTER_LEVEL);
  Part("BgTips/RewardIcon/Count")->SetActive(streak > 0);
  LevelRewards::ShowStreak(Part("BgTips/RewardIcon"), "x");
}

void BoosterPanel::SetLilyLocked() {
  const ObjectRef tips = Part("BgTips");
  for (const char* path : {"ProgressBg", "TipsBtn", "Desc", "RewardIcon/Count"}) tips->Find(path)->SetActive(false);
  tips->Find("LockDesc")->SetActive(true);
  SetLocalizedString(tips->Find("LockDesc/Desc1"), "Booster-LiLy-Unlock", {Managers::ToolMgr->GetLilyToolOpenLevel()});
  SetSprite(tips->Find("RewardIcon"), ResourceUtils::BOOSTER_LILY_CLOSE_IMG);
}

// Opened under this pop-up's parent, so it becomes a sibling and not a part of this one.
void BoosterPanel::OnInfoBtnClick() { GameUtils::ShowPanel(ResourceUtils::BOOSTER_INFO_PANEL, Object()->Parent()); }

void BoosterPanel::OnPlayClick() {
  if (!Choose()) return;
  LogLevelEvent("Booster_click_play");
  Vibrate();
  ClosePanel();
}

void BoosterPanel::OnCloseClick() {
  if (!Choose()) return;
  LogLevelEvent("Booster_close");
  ClosePanel();
}
