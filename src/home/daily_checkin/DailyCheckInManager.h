#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/Event.h"
#include "engine/tasks/Task.h"
#include "home/daily_checkin/DailyPrefData.h"
#include "home/daily_checkin/IDailyDataProvider.h"
#include "home/daily_checkin/IDailyDelegate.h"

/// Rewards coming back: a calendar of seven days, and a row of five boxes a few login days apart.
class DailyCheckInManager {
 public:
  static constexpr int LOGIN_DAY_COUNT = DailyPrefData::DAYS;
  static constexpr int BOX_COUNT = DailyPrefData::BOXES;

  /// While it is off, no day is counted and nothing can be claimed. The game sets it at start-up.
  static inline bool IsOpen = true;

  /// Its first use reads the record and counts the day.
  static DailyCheckInManager& Instance();

  /// The game sets both before any panel opens.
  std::unique_ptr<IDailyDelegate> Delegate;
  std::unique_ptr<IDailyDataProvider> DataProvider;

  engine::Event<> OnDailyCheckInPanelOpen;
  engine::Event<> OnDailyCheckInPanelClose;
  /// Asks the open panel to start the claim.
  engine::Event<> OnClaimReward;
  /// The claim has ended, or the dialog was closed without one.
  engine::Event<> OnDailyEventDone;

  int LoginDays() const { return _data.LoginDays; }
  const auto& EachDayClaimState() const { return _data.EachDayClaimState; }
  const auto& EachBoxClaimState() const { return _data.EachBoxClaimState; }
  int Stage() const { return _data.Stage; }
  /// False while the game is presenting a box.
  bool IsBoxCanCollect() const { return _isBoxCanCollect; }
  /// Within the week; -1 before the first login day.
  int GetTodayIndex() const { return (_data.LoginDays - 1) % LOGIN_DAY_COUNT; }
  /// The login day on which that box can be claimed.
  int GetBoxLevelCondition(int boxIndex) const { return _data.BoxStageStartDay + _data.Interval * (boxIndex + 1) - 1; }
  float GetBoxProgressPercent() const;

  void InitData();
  /// Forgets everything, stored or not.
  void ClearData();
  void SetLastRecordDay(int64_t day);
  /// Counts today, unless it has been counted.
  void JudgeCrossDay();

  bool IsDialogNeedAutoShow() const { return IsOpen && !_isDialogShow && _data.IsTodayDialogShow != 1; }
  /// Counts today first.
  bool CheckAnyRewardCanClaim();
  bool HasCollectReward() const;
  void OnDailyCheckInPanelShow();

  /// Hands the waiting days to the game, then each waiting box in turn.
  engine::Task<> InnerShowCollectRewards();
  void ShowCollectRewards() { InnerShowCollectRewards(); }

 private:
  DailyCheckInManager() { InitData(); }

  void ReadData();
  void SaveData() const;
  void ResetDailyData();
  /// Also sets the stage.
  int GetNewInterval(int loginDay);
  int DaysIntoBoxStage() const { return _data.LoginDays - _data.BoxStageStartDay + 1; }
  void AdvanceCalendar();
  void AdvanceBoxes();
  engine::Task<> ClaimDays();
  engine::Task<> ClaimBox(int boxIndex);

  DailyPrefData _data;
  /// Whether a panel has been shown in this run.
  bool _isDialogShow = false;
  bool _isBoxCanCollect = true;
};
