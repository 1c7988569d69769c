/*
 * Keeps the daily check-in's progress in `_data`, stored as JSON in the preferences. `InitData`
 * loads it, and `JudgeCrossDay` moves it on when the local day has changed: it opens today's
 * reward and, after a full interval of days, a box. `InnerShowCollectRewards` claims the open days
 * together and then the open boxes one by one, and the delegate presents them.
 */
#include "home/daily_checkin/DailyCheckInManager.h"

#include <algorithm>

#include "backend/cloud/CloudServicesManager.h"
#include "board/RemoteConfigKeys.h"
#include "core/Managers.h"
#include "core/audio/AudioEffects.h"
#include "home/LocalDay.h"
#include "platform/Preferences.h"

using namespace engine;

namespace {

constexpr int DEFAULT_INTERVAL = 5;

bool AnyIs(const auto& states, RewardState state) { return std::ranges::count(states, state) > 0; }

}  // namespace

DailyCheckInManager& DailyCheckInManager::Instance() {
  static DailyCheckInManager instance;
  return instance;
}

void DailyCheckInManager::InitData() {
  ReadData();
  JudgeCrossDay();
}

void DailyCheckInManager::ReadData() {
  if (const auto stored = DailyPrefData::FromJson(platform::Prefs().GetString(DailyPrefKeys::DailyCheckInData))) {
    _data = *stored;
  } else {
    ResetDailyData();
  }
}

void DailyCheckInManager::SaveData() const {
  platform::Prefs().SetString(DailyPrefKeys::DailyCheckInData, _data.ToJson());
  platform::Prefs().Save();
}

void DailyCheckInManager::ClearData() {
  platform::Prefs().DeleteKey(DailyPrefKeys::DailyCheckInData);
  platform::Prefs().Save();
  // `ResetDailyData` leaves the login count and the last recorded day alone, so the whole record
  // is emptied first. The fresh record stays in memory until the next save.
  _data = {};
  ResetDailyData();
}

void DailyCheckInManager::ResetDailyData() {
  _data.EachDayClaimState = {};
  _data.EachBoxClaimState = {};
  _data.BoxStageStartDay = 1;
  _data.Interval = GetNewInterval(1);
}

void DailyCheckInManager::SetLastRecordDay(int64_t day) {
  _data.LastRecordDay = static_cast<int>(day);
  SaveData();
}

// Also sets `Stage`, the position of the first boundary above the login day. With boundaries 7 and
// 14, day 7 gives stage 1 and day 14 gives stage 2, so the second and third intervals apply.
int DailyCheckInManager::GetNewInterval(int loginDay) {
  const auto boundaries = Managers::CloudServices->GetListIntRemoteConfig(RemoteConfigKeys::DAILY_REWARDS_BOUNDARY);
  const auto intervals = Managers::CloudServices->GetListIntRemoteConfig(RemoteConfigKeys::DAILY_REWARDS_INTERVAL);
  const auto next = std::ranges::find_if(boundaries, [loginDay](int boundary) { return boundary > loginDay; });
  _data.Stage = static_cast<int>(next - boundaries.begin());
  // A missing interval or one below 1 falls back to the default, since `AdvanceBoxes` divides by
  // it.
  const bool isConfigured = _data.Stage < std::ssize(intervals) && intervals[_data.Stage] >= 1;
  return isConfigured ? intervals[_data.Stage] : DEFAULT_INTERVAL;
}

float DailyCheckInManager::GetBoxProgressPercent() const {
  return static_cast<float>(DaysIntoBoxStage()) / (static_cast<float>(_data.Interval) * BOX_COUNT);
}

void DailyCheckInManager::JudgeCrossDay() {
  if (!IsOpen || TimeUtils::IsLocalToday(_data.LastRecordDay)) return;
  _data.IsTodayDialogShow = 0;
  // Stamped even if the calendar then waits, so claiming the last day later today opens nothing
  // new before tomorrow.
  _data.LastRecordDay = LocalDay::StampNow();
  // Everything waits until the week's last day has been claimed.
  if (_data.EachDayClaimState.back() != RewardState::CanClaim) {
    ++_data.LoginDays;
    AdvanceCalendar();
    AdvanceBoxes();
  }
  SaveData();
}

void DailyCheckInManager::AdvanceCalendar() {
  // A claimed last day ends the week. The marks must be cleared before today's is set, or it would
  // be wiped too.
  if (_data.EachDayClaimState.back() == RewardState::Claimed) _data.EachDayClaimState = {};
  _data.EachDayClaimState[GetTodayIndex()] = RewardState::CanClaim;
}

void DailyCheckInManager::AdvanceBoxes() {
  // No box is left to open, so a new round starts at this login, with its interval looked up
  // afresh.
  if (!AnyIs(_data.EachBoxClaimState, RewardState::NotMeetCondition)) {
    _data.EachBoxClaimState = {};
    _data.BoxStageStartDay = _data.LoginDays;
    _data.Interval = GetNewInterval(_data.LoginDays);
  }
  const int days = DaysIntoBoxStage();
  // With an interval of 5, day 5 opens box 0 and day 10 box 1. Day 0 also divides evenly but gives
  // -1, hence the range test.
  const int box = days / _data.Interval - 1;
  if (days % _data.Interval == 0 && box >= 0 && box < BOX_COUNT) _data.EachBoxClaimState[box] = RewardState::CanClaim;
}

bool DailyCheckInManager::CheckAnyRewardCanClaim() {
  // A game left running past midnight moves to the new day here before it answers.
  JudgeCrossDay();
  return IsOpen && HasCollectReward();
}

bool DailyCheckInManager::HasCollectReward() const {
  return AnyIs(_data.EachDayClaimState, RewardState::CanClaim) || AnyIs(_data.EachBoxClaimState, RewardState::CanClaim);
}

void DailyCheckInManager::OnDailyCheckInPanelShow() {
  _isDialogShow = true;
  _data.IsTodayDialogShow = 1;
  Delegate->OnDailyCheckInPanelShow();
  OnDailyCheckInPanelOpen();
  SaveData();
}

Task<> DailyCheckInManager::InnerShowCollectRewards() {
  co_await ClaimDays();
  for (int box = 0; box < BOX_COUNT; ++box) {
    // Awaited in the loop, so one box's presentation ends before the next begins.
    if (_data.EachBoxClaimState[box] == RewardState::CanClaim) co_await ClaimBox(box);
  }
  OnDailyEventDone();
}

Task<> DailyCheckInManager::ClaimDays() {
  std::vector<int> days;
  for (int day = 0; day < LOGIN_DAY_COUNT; ++day) {
    if (_data.EachDayClaimState[day] != RewardState::CanClaim) continue;
    _data.EachDayClaimState[day] = RewardState::Claimed;
    days.push_back(day);
  }
  if (days.empty()) return {};
  // Stored before the presentation, so a restart in between does not offer the same days again.
  SaveData();
  const Promise<> presented;
  // The task ends only when the delegate calls back; until then the boxes wait.
  Delegate->ShowClaimDailyRewards(days, [presented] { presented.Resolve(); });
  return presented.GetTask();
}

Task<> DailyCheckInManager::ClaimBox(int boxIndex) {
  _data.EachBoxClaimState[boxIndex] = RewardState::Claimed;
  SaveData();
  PlaySound(AudioEffects::Click);
  // Stays false until the delegate reports that the box has been presented.
  _isBoxCanCollect = false;
  const Promise<> presented;
  Delegate->ShowClaimBoxReward(boxIndex, [this, presented] {
    _isBoxCanCollect = true;
    presented.Resolve();
  });
  return presented.GetTask();
}
