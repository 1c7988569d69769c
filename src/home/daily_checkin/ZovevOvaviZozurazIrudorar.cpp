/*
 * Grants what the check-in has claimed, shows it in a pop-up and logs the panel's events with the
 * number of login days. A claim collects its lines from the data provider and runs as a task that
 * its caller does not await, so the callback is the only sign that it has ended.
 */
#include "home/daily_checkin/ZovevOvaviZozurazIrudorar.h"

#include <algorithm>

#include "backend/analytics/AnalyticsManager.h"
#include "backend/data/UserDataKeys.h"
#include "board/GameUtils.h"
#include "core/Managers.h"
#include "economy/RewardEarnWay.h"
#include "economy/rewards/RewardPanel.h"
#include "engine/tasks/Waits.h"
#include "home/HomeController.h"
#include "home/daily_checkin/DadodUvoruZozurIvOvezAdavozod.h"
#include "home/daily_checkin/DailyCheckInManager.h"
#include "platform/Preferences.h"

using namespace engine;

namespace {

void LogWithDays(const std::string& name) {
  Managers::Analytics->LogEvent(name, {{"day_counts", DailyCheckInManager::Instance().LoginDays()}});
}

/// A week has more lines than the pop-up has places, but only a few kinds.
std::vector<RewardItem> OneLinePerKind(const std::vector<RewardItem>& lines) {
  // Kinds keep the order in which they first appear. The ten lines of a full week become four: 20
  // + 40 + 60 + 50 + 50 = 220 coins, 3 hints, 1 more time and 1 refresh.
  std::vector<RewardItem> merged;
  for (const RewardItem& line : lines) {
    const auto sameKind = std::ranges::find(merged, line.Type, &RewardItem::Type);
    if (sameKind == merged.end()) {
      merged.push_back(line);
    } else {
      sameKind->Count += line.Count;
    }
  }
  return merged;
}

Task<> GrantAndShow(std::vector<RewardItem> lines) {
  // With no home page to carry a pop-up, or nothing to show, the lines are handed over directly
  // and the task ends at once.
  if (lines.empty() || !HomeController::Current) {
    GameUtils::ReceiveRewardsData(lines, RewardEarnWay::Daily);
    co_return;
  }
  const auto panel = co_await RewardPanel::ShowRewards(OneLinePerKind(lines), RewardEarnWay::Daily, false, true);
  co_await Until([&panel] { return !panel; });
}

// Both parameters are taken by value, because the task can outlive the caller's locals, such as
// the provider and the list of lines.
Task<> Claim(std::vector<RewardItem> lines, IDailyDelegate::Callback finishCb) {
  try {
    co_await GrantAndShow(lines);
  } catch (const Cancelled&) {
    // The scene has changed under the pop-up. The lines were granted before.
  } catch (const std::exception& error) {
    Log::Error("Daily reward: {}", error.what());
  }
  // Reached after a cancelled or failed pop-up too. Without this call the manager's claim would
  // never go on to its next step.
  if (finishCb) finishCb();
}

}  // namespace

void ZovevOvaviZozurazIrudorar::ShowClaimBoxReward(int boxId, Callback finishCb) {
  Claim(DadodUvoruZozurIvOvezAdavozod().GetBoxRewardContents(boxId), std::move(finishCb));
}

void ZovevOvaviZozurazIrudorar::ShowClaimDailyRewards(const std::vector<int>& dayIndex, Callback finishCb) {
  const DadodUvoruZozurIvOvezAdavozod provider;
  std::vector<RewardItem> lines;
  // The days are joined into one list, so that several waiting days share a single pop-up.
  for (const int day : dayIndex) std::ranges::copy(provider.GetDayRewardContents(day), std::back_inserter(lines));
  Claim(std::move(lines), std::move(finishCb));
}

void ZovevOvaviZozurazIrudorar::OnDailyCheckInPanelShow() {
  LogWithDays("Daily_rewards_show");
  platform::Prefs().SetInt(UserDataKeys::IsDailyCheckInShow, 1);
  platform::Prefs().Save();
}

void ZovevOvaviZozurazIrudorar::OnDailyCheckInPanelClose() { LogWithDays("Daily_rewards_close"); }

void ZovevOvaviZozurazIrudorar::OnClaimBtnClicked() { LogWithDays("Daily_rewards_click"); }
