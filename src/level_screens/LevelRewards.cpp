#include "level_screens/LevelRewards.h"

#include <algorithm>

#include "backend/data/UserDataManager.h"
#include "board/ConfigManager.h"
#include "board/GameData.h"
#include "core/ScreenHelpers.h"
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
  return difficulty == DifficultLevel::Hard ? ConfigManager::HARD_LEVEL_GET_COIN : ConfigManager::SUPER_LEVEL_GET_COIN;
}

bool LevelRewards::IsStreakAtStake() {
  return Managers::UserData->BoosterLevel() >= 1 && Managers::ToolMgr->IsLilyToolEnable();
}

bool LevelRewards::Forfeit() {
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
  Layout::Rebuild(row);
}

void LevelRewards::ShowStreak(ObjectRef lily, const char* prefix) {
  const int level = std::min(Managers::UserData->BoosterLevel(), ToolManager::MAX_BOOSTER_LEVEL);
  lily->Find<Text>("Count")->Content = prefix + std::to_string(level);
  SetSprite(lily, ResourceUtils::Format(ResourceUtils::BOOSTER_LILY_IMG, level));
}
