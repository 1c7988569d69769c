/*
 * Opens the daily check-in from its icon on the home page, on a tap or by itself as a home event.
 * On creation the icon passes the switch to the manager and gives it the delegate and the data
 * source. The automatic run waits for its turn, opens the panel and ends only when that panel is
 * gone.
 */
#include "home/daily_checkin/HomeEventDaily.h"

#include "core/ScreenHelpers.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "home/HomePage.h"
#include "home/daily_checkin/DadodUvoruZozurIvOvezAdavozod.h"
#include "home/daily_checkin/DailyCheckInManager.h"
#include "home/daily_checkin/ZovevOvaviZozurazIrudorar.h"
#include "home/daily_checkin/views/DailyRewardsPanel.h"

using namespace engine;

ENGINE_COMPONENT(HomeEventDaily);

namespace {

constexpr Color BACKDROP{0, 0, 0, 0.9f};

}  // namespace

bool HomeEventDaily::IsShow() { return ZovevOvaviZozurazIrudorar::IsDailyCheckInCanOpen(); }

void HomeEventDaily::OnCreate() {
  // Set before Instance() is called, because building the manager already counts the day and needs
  // to know whether the check-in is on.
  DailyCheckInManager::IsOpen = IsShow();
  DailyCheckInManager::Instance().Delegate = std::make_unique<ZovevOvaviZozurazIrudorar>();
  DailyCheckInManager::Instance().DataProvider = std::make_unique<DadodUvoruZozurIvOvezAdavozod>();
  Get<Button>()->OnClick.Add(this, &HomeEventDaily::ShowDailyPanel);
}

Task<> HomeEventDaily::TryShowDailyRewards() {
  if (!IsShow() || !DailyCheckInManager::Instance().IsDialogNeedAutoShow()) co_return;
  co_await WaitForTurn();
  co_await ShowDailyPanel();
  co_await Until([this] { return !_dailyPanel; });
}

Task<> HomeEventDaily::ShowDailyPanel() {
  // Midnight may have passed since the manager was built, so the day is counted again before the
  // panel loads.
  DailyCheckInManager::Instance().JudgeCrossDay();
  const auto panel =
      co_await AddressableUtils::Open<DailyRewardsPanel>(ResourceUtils::DAILY_CHECK_IN, homePage->Object());
  _dailyPanel = panel->Object();
  DailyCheckInManager::Instance().OnDailyCheckInPanelShow();
  panel->Init(BACKDROP);
}

void HomeEventDaily::OnDailyEventDone() {
  IsFinish = true;
  DailyCheckInManager::Instance().OnDailyEventDone.Remove(this);
}
