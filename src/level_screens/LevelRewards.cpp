/*
 * Works out what a level pays and what leaving it costs, and shows both on the panels. Stars wait
 * in the user data until PayWin moves them to the inventory together with the coins. The streak's
 * level lives there too: Forfeit clears it, and ShowStreak draws it.
 */
#include "level_screens/LevelRewards.h"

#include <algorithm>

#include "backend/data/InventoryKeys.h"
#include "backend/data/InventoryManager.h"
#include "backend/data/UserDataManager.h"
#include "board/ConfigManager.h"
#include "board/GameData.h"
#include "board/GameUtils.h"
#include "core/ScreenHelpers.h"
#include "economy/RewardEarnWay.h"
#include "economy/lives/BaseHeartManager.h"
#include "engine/ui/layout/Layout.h"
#include "level_screens/ToolManager.h"

using namespace engine;

namespace {

void ShowIfAny(ObjectRef group, int count) {
  group->SetActive(count > 0);
  group->Find<Text>("Count")->Content = std::to_string(count);
}

}  // namespace

int LevelRewards::CoinsFor(DifficultLevel difficulty) {
  if (difficulty == DifficultLevel::Normal) return ConfigManager::NORMAL_LEVEL_GET_COIN;
  // Whatever is neither normal nor hard pays the highest rate.
  return difficulty == DifficultLevel::Hard ? ConfigManager::HARD_LEVEL_GET_COIN : ConfigManager::SUPER_LEVEL_GET_COIN;
}

int LevelRewards::CoinsForLevelJustWon() {
  // The index has moved on, and so equals the number of the level just won.
  return CoinsFor(GameUtils::GetPuzzleDiff(Managers::UserData->CurrentPuzzleIndex()));
}

LevelRewards::WinPay LevelRewards::PayWin() {
  UserDataManager& user = *Managers::UserData;
  const WinPay pay{.Stars = user.GameGetStarCount(), .Coins = CoinsForLevelJustWon()};
  // Returns before anything is touched, so stars stay set aside if the level pays no coins.
  if (pay.Stars == 0 || pay.Coins == 0) return {};
  Managers::Inventory->Add(InventoryKeys::STAR, pay.Stars, RewardEarnWay::Done);
  // Clearing the count keeps a second call from paying again: with 7 stars the first call returns
  // 7, the next one zeros.
  user.SetGameGetStarCount(0);
  Managers::Inventory->Add(InventoryKeys::COIN, pay.Coins, RewardEarnWay::Done);
  return pay;
}

bool LevelRewards::IsStreakAtStake() {
  return Managers::UserData->BoosterLevel() >= 1 && Managers::ToolMgr->IsLilyToolEnable();
}

bool LevelRewards::Forfeit() {
  // The streak ends even when there is no life left to spend.
  Managers::UserData->SetBoosterLevel(0);
  return Managers::Heart->UseHeart();
}

const char* LevelRewards::LosePanelKey() {
  return Managers::ToolMgr->IsBoosterEnable() ? ResourceUtils::LOSE_CONFIRM_PANEL : ResourceUtils::LOSE_NORMAL_PANEL;
}

void LevelRewards::ShowEarned(ObjectRef row) {
  const auto board = GameData::Current();
  ShowIfAny(row->Find("Star"), board->StarNum);
  ShowIfAny(row->Find("Golden"), board->CurGoldenCollectCount);
  // Groups with a count of 0 were hidden above, so the row is laid out again.
  Layout::Rebuild(row);
}

void LevelRewards::ShowStreak(ObjectRef lily, const char* prefix) {
  // A streak beyond the maximum shows the text and the image of the maximum.
  const int level = std::min(Managers::UserData->BoosterLevel(), ToolManager::MAX_BOOSTER_LEVEL);
  lily->Find<Text>("Count")->Content = prefix + std::to_string(level);
  SetSprite(lily, ResourceUtils::Format(ResourceUtils::BOOSTER_LILY_IMG, level));
}
