// The home scene, the panels of its events, and the daily check-in.

#include "Tovu/overlays/AddNumberToast.h"
#include "backend/data/UserDataManager.h"
#include "core/ScreenHelpers.h"
#include "core/scenes/ZezozUdozuDivovar.h"
#include "drive/Driver.h"
#include "drive/ScreenEntry.h"
#include "drive/Target.h"
#include "economy/RewardEarnWay.h"
#include "engine/scene/Templates.h"
#include "home/HomeController.h"
#include "home/daily_checkin/DailyCheckInManager.h"
#include "home/daily_checkin/HomeEventDaily.h"
#include "home/daily_checkin/views/DailyRewardsDialog.h"
#include "home/events/rewards/HomeRewardPanel.h"
#include "home/events/streak/HomeEventStreak.h"
#include "home/events/streak/StreakPanel.h"
#include "platform/Preferences.h"

namespace drive {
namespace {

constexpr int SAMPLE_LEVEL_INDEX = 23;

/// Goes to the home scene, unless that is showing, and waits for the page to take touches.
void GoHome(Driver& driver) {
  if (!HomeController::Current) {
    Managers::UserData->SetCurrentPuzzleIndex(SAMPLE_LEVEL_INDEX);
    ZezozUdozuDivovar::EnterHomeScene();
  }
  driver.RunUntil([] { return HomeController::Current && HomeController::Current->IsAllProgressFinish; });
}

/// A screen that opens over the home page.
ScreenEntry AtHome(std::string name, std::function<void(Driver&)> show) {
  return ScreenEntry(std::move(name), [show](Driver& driver) {
    GoHome(driver);
    show(driver);
  });
}

/// Shows a holiday's dialog on a day made to be within its window.
void ShowOffer(Driver& driver, const std::string& windowKey, const std::string& dialog) {
  driver.Do("remote " + windowKey + R"( "1/1-12/31")");
  Managers::UserData->SetLoginDays(2);
  Managers::UserData->SetCurrentPuzzleIndex(SAMPLE_LEVEL_INDEX);
  ZezozUdozuDivovar::EnterHomeScene();
  driver.Do("until @" + dialog);
  driver.Do("remote " + windowKey + R"( "")");
}

/// Switches the check-in on, on the tenth login day with two days and a box to claim.
engine::Handle<HomeEventDaily> StageCheckIn(Driver& driver) {
  const auto icon = ShowTemplate("Home/DailyCheckIn/Prefabs/HomeEventDaily")->Get<HomeEventDaily>();
  driver.Frame();
  icon->SetShow(false);
  DailyPrefData data{.LoginDays = 9, .Interval = 5, .BoxStageStartDay = 1};
  data.EachDayClaimState = {RewardState::Claimed, RewardState::CanClaim};
  data.EachBoxClaimState = {RewardState::Claimed};
  platform::Prefs().SetString(DailyPrefKeys::DailyCheckInData, data.ToJson());
  DailyCheckInManager::IsOpen = true;
  DailyCheckInManager::Instance().InitData();
  return icon;
}

const ScreenEntry HOME("HomeScene", GoHome);
// Where the game shows it, in place of the page's own.
const ScreenEntry HUD = AtHome("Hud", [](Driver&) {
  const engine::ObjectRef own = RequireTarget("TopNode/Hud");
  own->SetActive(false);
  engine::Templates::Instantiate(ResourceUtils::HUD, own->Parent());
});
// Over the coins, as a gain shows it; it rises for longer than a gain does, so that it is still there to be seen.
const ScreenEntry NUMBER_TOAST = AtHome("AddNumberToast", [](Driver&) {
  constexpr engine::Vec2 BESIDE_THE_COUNT{125, -40};
  constexpr float SECONDS = 4, RISE = 42;
  Tovu::AddNumberToast::Show(RequireTarget("TopNode/Hud/CoinHud"), "+25", BESIDE_THE_COUNT, SECONDS, RISE);
});
const ScreenEntry STAR_BOX = AtHome("StarBoxPanel", [](Driver&) {
  Managers::UserData->SetStarBoxCurGet(1240);
  ShowTemplate(ResourceUtils::HOME_STAR_BOX_PANEL);
});
const ScreenEntry SPIN = AtHome("SpinPanel", [](Driver& driver) {
  driver.Do("tap HomeEventSpin");
  driver.Wait(1);
});
const ScreenEntry SHARE = AtHome("SharePanel", [](Driver&) { ShowTemplate(ResourceUtils::SHARE_PANEL); });
const ScreenEntry STREAK = AtHome("StreakPanel", [](Driver&) {
  Managers::UserData->SetStreakProgress(7);
  Managers::UserData->SetStreakProgressIndex(1);
  StreakPanel::Show(HomeController::GetUIParent(), false);
});
const ScreenEntry STREAK_COMING = AtHome("StreakComingPanel", [](Driver&) {
  const auto icon = HomeController::GetUIParent()->GetInChildren<HomeEventStreak>(true);
  icon->IInit();
  icon->ShowComingSoon(false, {});
});
const ScreenEntry STREAK_TIP = AtHome("StreakTipPanel", [](Driver& driver) {
  HomeEventStreak::ShowStreakTip(HomeController::GetUIParent());
  driver.Wait(1);
});
const ScreenEntry BLACK_FRIDAY("BlackFridayDialog",
                               [](Driver& driver) { ShowOffer(driver, "black_friday_bundle", "BlackFridayDialog"); });
const ScreenEntry CHRISTMAS("ChristmasDialog",
                            [](Driver& driver) { ShowOffer(driver, "christmas_bundle", "ChristmasDialog"); });
const ScreenEntry REWARDS = AtHome("HomeRewardPanel", [](Driver& driver) {
  const auto panel = ShowTemplate(ResourceUtils::HOME_REWARD_PANEL)->Get<HomeRewardPanel>();
  panel->Init(RewardEarnWay::HomeStarBox);
  panel->ShowRewardsBox({-300, 300, 0},
                        {{RewardType::Coin, 40},
                         {RewardType::ToolHint, 2},
                         {RewardType::ToolRefresh, 1},
                         {RewardType::InfinityHeart, 3600}},
                        {}, {}, false);
  driver.Wait(2);
});
const ScreenEntry DAILY_PANEL =
    AtHome("DailyRewardsPanel", [](Driver& driver) { StageCheckIn(driver)->ShowDailyPanel(); });
const ScreenEntry DAILY_DIALOG = AtHome("DailyRewardsDialog", [](Driver& driver) {
  StageCheckIn(driver);
  ShowTemplate(DailyRewardsDialog::PATH);
});

}  // namespace
}  // namespace drive
