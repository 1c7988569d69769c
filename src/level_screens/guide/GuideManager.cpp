/*
 * Chooses the tutorial for a level and owns it while it runs. IsNeedGuide tells which one is due,
 * StartGuide builds the matching object and starts it, and OnGuideFinish gives the board back to
 * the player. Tutorials reach the manager through Current, so StartGuide sets that before it
 * starts one.
 */
#include "level_screens/guide/GuideManager.h"

#include <algorithm>

#include "backend/data/UserDataManager.h"
#include "board/ConfigManager.h"
#include "board/GameData.h"
#include "core/ScreenHelpers.h"
#include "level/GameController.h"
#include "level/GameCreator.h"
#include "level/GoodScript.h"
#include "level_screens/guide/GuideGolden.h"
#include "level_screens/guide/GuideNovice.h"
#include "level_screens/guide/GuideSecret.h"

using namespace engine;

// Both are defined here because the header only declares GuideBase, and unique_ptr needs the whole
// type to delete it.
GuideManager::GuideManager() = default;
GuideManager::~GuideManager() = default;

GuideType GuideManager::IsNeedGuide() {
  const int index = Managers::UserData->CurrentPuzzleIndex();
  const auto canShow = [](int guide) { return GameData::Current()->CheckIsGuideCanShow(guide); };
  if (index == 0) return GuideType::Novice;
  if (index == ConfigManager::GOLDEN_UNLOCK_LEVEL && canShow(GameData::GOLDEN_GUIDE)) return GuideType::Golden;
  if (index == ConfigManager::SECRET_UNLOCK_LEVEL && canShow(GameData::SECRET_GUIDE)) return GuideType::Secret;
  return GuideType::NoGuide;
}

void GuideManager::StartGuide() {
  const auto game = GameController::Current;
  Current = this;
  game->GameCreator->InitLoadFinishEvent.Remove(this);
  // The clock runs during the first tutorial.
  game->IsGuideing = game->CurLevel != 0;
  if (game->CurLevel == 0) {
    _curGuide = std::make_unique<GuideNovice>();
  } else if (game->CurLevel == ConfigManager::GOLDEN_UNLOCK_LEVEL) {
    _curGuide = std::make_unique<GuideGolden>();
  } else {
    // Any level other than 0 and the golden one lands here, so call this only when a tutorial is
    // due.
    _curGuide = std::make_unique<GuideSecret>();
  }
  _curGuide->StartGuide();
}

void GuideManager::OnGuideFinish() {
  SetRorivTouch(true);
  GameController::Current->IsGuideing = false;
  Object()->Destroy();
}

void GuideManager::SetRorivTouch(bool canTouch, const std::vector<int>& whiteList) {
  for (const GoodView& good : GameController::Current->FrontRoriv) {
    // The two conditions flip each other: with false and {7}, kind 7 can be touched and the other
    // kinds cannot.
    if (good) good->CanTouch = canTouch != (std::ranges::count(whiteList, good->Type) > 0);
  }
}
