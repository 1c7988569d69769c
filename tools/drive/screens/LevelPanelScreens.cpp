// The HUD's tips, the panels over a level, and the tutorials.

#include "backend/data/UserDataManager.h"
#include "board/ConfigManager.h"
#include "board/GameData.h"
#include "core/ScreenHelpers.h"
#include "drive/GameState.h"
#include "drive/LevelPlayer.h"
#include "drive/ScreenEntry.h"
#include "drive/Target.h"
#include "economy/lives/BaseHeartManager.h"
#include "home/events/streak/HomeEventStreak.h"
#include "level/GameController.h"
#include "level_screens/guide/FeatureGuide.h"
#include "level_screens/hud/UiCanvasScript.h"
#include "level_screens/win/UnlockBasePanel.h"

namespace drive {
namespace {

using Keys = ResourceUtils;

/// In place of the first level, whose tutorial would be in the way.
constexpr int SAMPLE_LEVEL = 12;
constexpr int SAMPLE_STARS = 36;

/// Enters the level scene, unless the player is in it, and gives its board something to lose.
engine::Handle<GameController> SampleLevel(Driver& driver) {
  const int level = Managers::UserData->GetEnterClassicCount();
  if (!GameController::Current || level == 1) EnterLevel(driver, level == 1 ? SAMPLE_LEVEL : level);
  driver.RunUntil(IsReady);
  const auto game = GameController::Current;
  game->Data->StarNum = SAMPLE_STARS;
  game->Data->CurGoldenCollectCount = 3;
  return game;
}

/// A panel that needs nothing but a level under it.
auto InLevel(const char* key) {
  return [key](Driver& driver) {
    SampleLevel(driver);
    ShowTemplate(key);
  };
}

auto WithStreak(const char* key) {
  return [key](Driver& driver) {
    SampleLevel(driver);
    driver.Do("remote booster_open_level 0");
    Managers::UserData->SetBoosterLevel(2);
    ShowTemplate(key);
  };
}

/// The level-complete panel, `seconds` into its show.
void ShowDone(Driver& driver, StreakRewardParams streak, double seconds) {
  SampleLevel(driver)->HideUI();
  Managers::UserData->SetGameGetStarCount(SAMPLE_STARS);
  HomeEventStreak::RecordLastRewardParams = streak;
  ShowTemplate(Keys::DONE_PANEL);
  driver.Wait(seconds);
}

engine::Handle<UnlockBasePanel> ShowUnlock(Driver& driver, const char* key) {
  SampleLevel(driver);
  return ShowTemplate(key)->Get<UnlockBasePanel>();
}

const ScreenEntry STUCK("StuckToolTip", [](Driver& driver) { SampleLevel(driver)->UIScript()->ShowStuckTip({}, {}); });
// On the first sold-out level, which shows the notice for longest. The level shows it by itself, unless a panel of its
// start was in the way or it has been and gone.
const ScreenEntry SOLD_OUT("SpecialLevelNotice", [](Driver& driver) {
  EnterLevel(driver, ConfigManager::SOLD_OUT_LEVEL_LIST_1.front());
  driver.Do("ready");
  if (!FindTarget("SpecialLevelNotice/Banner")) GameController::Current->UIScript()->ShowSoldOutTip();
});
const ScreenEntry FEATURE("FeatureGuide", [](Driver& driver) {
  SampleLevel(driver);
  const auto guide = ShowTemplate(Keys::FEATURE_GUIDE)->Get<FeatureGuide>();
  guide->SetContentLocal("Guide-Secret-Desc");
  guide->FadeIn();
});

const ScreenEntry BOOSTER("BoosterPanel", WithStreak(Keys::BOOSTER_PANEL));
const ScreenEntry BOOSTER_INFO("BoosterInfoPanel", InLevel(Keys::BOOSTER_INFO_PANEL));
const ScreenEntry BUY_TOOL("BuyToolPanel", InLevel(Keys::BUY_TOOL_PANEL));
const ScreenEntry BUY_COIN("BuyCoinPanel", InLevel(Keys::ADD_COIN_PANEL));
const ScreenEntry AD_BREAK("AdBreakPanel", InLevel(Keys::AD_BREAK_PANEL));
const ScreenEntry CHEAT("CheatPanel", InLevel(Keys::CHEAT_PANEL));

const ScreenEntry FAIL("FailPanel", InLevel(Keys::FAIL_PANEL));
const ScreenEntry FAIL_CONFIRM("FailConfirmPanel", InLevel(Keys::FAIL_CONFIRM_PANEL));
const ScreenEntry FAIL_RE_CONFIRM("FailReConfirmPanel", WithStreak(Keys::FAIL_RE_CONFIRM_PANEL));
const ScreenEntry LOSE("LoseConfirmPanel", InLevel(Keys::LOSE_CONFIRM_PANEL));
const ScreenEntry LOSE_NORMAL("LoseNormalPanel", InLevel(Keys::LOSE_NORMAL_PANEL));
const ScreenEntry NO_HEART("NoHeartPanel", [](Driver& driver) {
  SampleLevel(driver);
  // Counted, since a life used while they are unlimited is not taken.
  for (int life = Managers::Heart->StoredHeartCount(); life > 0; --life) Managers::Heart->UseHeart();
  ShowTemplate(Keys::NO_HEART_PANEL);
});

const ScreenEntry PAUSE("RorivPausePanel", InLevel(Keys::PAUSE_PANEL));
const ScreenEntry EXIT("ExitConfirmPanel", InLevel(Keys::EXIT_CONFIRM_PANEL));
const ScreenEntry EXIT_RE_CONFIRM("ExitReConfirmPanel", WithStreak(Keys::EXIT_RE_CONFIRM_PANEL));

const ScreenEntry DONE("DonePanel", [](Driver& driver) { ShowDone(driver, {0, 2, 4}, 4); });
const ScreenEntry CHEST("DoneOpenBoxPanel", [](Driver& driver) { ShowDone(driver, {3, 30, 30}, 6); });
const ScreenEntry UNLOCK_RORIV("UnlockRorivPanel", [](Driver& driver) {
  ShowUnlock(driver, Keys::UNLOCK_RORIV_PANEL);
  driver.Wait(1);
});
const ScreenEntry UNLOCK_GOLDEN("UnlockBasePanel", [](Driver& driver) {
  ShowUnlock(driver, Keys::UNLOCK_GOLDEN_PANEL)->ShowAllTips();
  driver.Wait(1.5);
});
const ScreenEntry UNLOCK_SECRET("UnlockSecretPanel", [](Driver& driver) {
  ShowUnlock(driver, Keys::UNLOCK_SCERET_PANEL)->ShowAllTips();
  driver.Wait(1.5);
});
const ScreenEntry GOLDEN_TIP("UnlockGoldenTip", [](Driver& driver) {
  ShowUnlock(driver, Keys::UNLOCK_GOLDEN_PANEL)->ShowTip2({});
  driver.Wait(1.5);
});

}  // namespace
}  // namespace drive
