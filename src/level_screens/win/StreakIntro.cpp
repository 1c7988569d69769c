/*
 * Opens the streak panel over the current game and stores the time, and returns true only then, so
 * on false the caller must take the player on itself.
 */
#include "level_screens/win/StreakIntro.h"

#include "backend/data/UserDataManager.h"
#include "board/GameData.h"
#include "core/ScreenHelpers.h"
#include "home/events/streak/HomeEventStreak.h"
#include "home/events/streak/StreakPanel.h"
#include "level/GameController.h"

using namespace engine;

bool StreakIntro::TryShow() {
  const Handle<GameController> game = GameController::Current;
  if (!game || game->RecordStreakOpen || !HomeEventStreak::IsOpen()) return false;
  StreakPanel::Show(game->UICanvas(), /*noCloseBtn=*/true);
  Managers::UserData->SetStreakPanelLastOpenTime(static_cast<int>(TimeUtils::GetUnixTimestamp()));
  return true;
}
