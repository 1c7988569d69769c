/*
 * Gives typed access to the player's stored values, with pairs of a getter and a setter over the
 * keys of UserDataKeys. The plain setters store what they are given; limits are applied by
 * AddDiffRate, AddTimeRate and UpdateTimeRate, which compute a new rate and write it through those
 * setters. The level is the exception: it goes to the synchronised dictionary and is clamped when
 * read. Startup brings old data up to date first, and ResetAfterSignOut removes what must not pass
 * to the next account.
 */
#pragma once

#include <string>

#include "backend/data/BaseUserDataManager.h"

/// What this game remembers of the player: the level reached, the rates that tune levels, and the events' progress.
class UserDataManager : public BaseUserDataManager {
 public:
  // Raising this number alone migrates nothing, since MigrateData acts on a stored version of 0 or
  // less.
  static constexpr int CURRENT_DATA_VERSION = 1;

  // Reports the manager as started only after the migration, so whoever waits for that finds
  // unlimited lives under their new key.
  void Startup() override;
  // Works from a fixed list of keys. A new value that belongs to one account has to be added
  // there, or it survives the sign-out.
  void ResetAfterSignOut() override;
  // The level in this text is GetEnterClassicCount, so index 0 is written as 1.
  std::string GetFeedbackExtraInfo() const override;
  std::string GetFeedbackValueProperties() const override;
  std::string GetFeedbackStatusProperties() const override;
  std::string GetFeedbackTimeProperties() const override;

  /// The level to play next, counted from 0. It lives in the synchronised dictionary and never decreases.
  int CurrentPuzzleIndex() const;
  // Also sets PlayCurrentLevelCount to 0 and reports the value to the analytics as the highest
  // level.
  void SetCurrentPuzzleIndex(int value);
  /// The level's number as the player sees it.
  int GetEnterClassicCount() const { return CurrentPuzzleIndex() + 1; }

  // The adaptive rates.
  void AddDiffRate(int changeRate);
  // The rate starts at 33, which is also its upper limit, so at first only a negative value has an
  // effect.
  void AddTimeRate(int value);
  /// Takes `curRate` into a running average over `interVal` samples.
  void UpdateTimeRate(int curRate, int interVal);
  // The 50 holds until the first write. AddDiffRate replaces it with 20 while the level index is
  // below 60.
  int PuzzleDiffRate() const { return GetCount(UserDataKeys::PuzzleDiffRate, 50); }
  // Does not clamp. The range 0 to 100 is kept by AddDiffRate.
  void SetPuzzleDiffRate(int value) { SetInt(UserDataKeys::PuzzleDiffRate, value); }
  // The default equals MAX_TIME_RATE in the .cpp file, so the two should change together.
  int PuzzleTimeRate() const { return GetCount(UserDataKeys::PuzzleTimeRate, 33); }
  void SetPuzzleTimeRate(int value) { SetInt(UserDataKeys::PuzzleTimeRate, value); }
  // Shares the upper limit of 33 with the time rate, but its lower limit is 10 instead of 5.
  int PuzzleAverageTimeRate() const { return GetCount(UserDataKeys::PuzzleAverageTimeRate, 33); }
  void SetPuzzleAverageTimeRate(int value) { SetInt(UserDataKeys::PuzzleAverageTimeRate, value); }

  // Levels played.
  int PlayCurrentLevelCount() const { return GetCount(UserDataKeys::PlayCurrentLevelCount); }
  // Callers replace the count rather than add to it, so a further play is stored as the old count
  // plus 1.
  void SetPlayCurrentLevelCount(int value) { SetInt(UserDataKeys::PlayCurrentLevelCount, value); }
  // SetCurrentPuzzleIndex resets the play count only. The counts of fails, tools and retries below
  // keep their values when the level changes.
  int LastFailCount() const { return GetCount(UserDataKeys::LastFailCount); }
  void SetLastFailCount(int value) { SetInt(UserDataKeys::LastFailCount, value); }
  int CurFailCount() const { return GetCount(UserDataKeys::CurFailCount); }
  void SetCurFailCount(int value) { SetInt(UserDataKeys::CurFailCount, value); }
  int CurToolUsed() const { return GetCount(UserDataKeys::CurToolUsed); }
  void SetCurToolUsed(int value) { SetInt(UserDataKeys::CurToolUsed, value); }
  int RetryCount() const { return GetCount(UserDataKeys::RetryCount); }
  void SetRetryCount(int value) { SetInt(UserDataKeys::RetryCount, value); }
  // The date is not checked on reading, so starting again at 0 on a new day is up to the callers.
  int FinishPuzzleCountToday() const { return GetCount(UserDataKeys::FinishPuzzleCountToday); }
  void SetFinishPuzzleCountToday(int value) { SetInt(UserDataKeys::FinishPuzzleCountToday, value); }
  int TotalFailed() const { return GetCount(UserDataKeys::TotalFailed); }
  void SetTotalFailed(int value) { SetInt(UserDataKeys::TotalFailed, value); }
  int TotalRevive() const { return GetCount(UserDataKeys::TotalRevive); }
  void SetTotalRevive(int value) { SetInt(UserDataKeys::TotalRevive, value); }
  bool IsReportRevive2() const { return GetBool(UserDataKeys::IsReportRevive2); }
  void SetIsReportRevive2(bool value) { SetBool(UserDataKeys::IsReportRevive2, value); }
  /// Stars won and not yet credited.
  int GameGetStarCount() const { return GetCount(UserDataKeys::GameGetStarCount); }
  // Deleted at sign-out, so stars not yet credited do not pass to the next account.
  void SetGameGetStarCount(int value) { SetInt(UserDataKeys::GameGetStarCount, value); }

  // Home events. A GameGet is the progress earned, a CurGet the progress already shown.
  int GoldenCurGet() const { return GetCount(UserDataKeys::GoldenCurGet); }
  // Signing out deletes the CurGet and GameGet values together. Were only the earned side removed,
  // the shown progress would be ahead of it.
  void SetGoldenCurGet(int value) { SetInt(UserDataKeys::GoldenCurGet, value); }
  int GoldenGameGet() const { return GetCount(UserDataKeys::GoldenGameGet); }
  void SetGoldenGameGet(int value) { SetInt(UserDataKeys::GoldenGameGet, value); }
  int CurGoldenRewardIndex() const { return GetCount(UserDataKeys::CurGoldenRewardIndex); }
  void SetCurGoldenRewardIndex(int value) { SetInt(UserDataKeys::CurGoldenRewardIndex, value); }
  // The one flag here with a default of its own: with nothing stored, as after a sign-out, the
  // player is in the first round until false is written.
  bool GoldenRewardFirstRound() const { return GetBool(UserDataKeys::GoldenRewardFirstRound, true); }
  void SetGoldenRewardFirstRound(bool value) { SetBool(UserDataKeys::GoldenRewardFirstRound, value); }
  int SpinGameGet() const { return GetCount(UserDataKeys::SpinGameGet); }
  void SetSpinGameGet(int value) { SetInt(UserDataKeys::SpinGameGet, value); }
  int SpinCurGet() const { return GetCount(UserDataKeys::SpinCurGet); }
  void SetSpinCurGet(int value) { SetInt(UserDataKeys::SpinCurGet, value); }
  int StarBoxGameGet() const { return GetCount(UserDataKeys::StarBoxGameGet); }
  void SetStarBoxGameGet(int value) { SetInt(UserDataKeys::StarBoxGameGet, value); }
  int StarBoxCurGet() const { return GetCount(UserDataKeys::StarBoxCurGet); }
  void SetStarBoxCurGet(int value) { SetInt(UserDataKeys::StarBoxCurGet, value); }
  int StreakProgress() const { return GetCount(UserDataKeys::StreakProgress); }
  void SetStreakProgress(int value) { SetInt(UserDataKeys::StreakProgress, value); }
  int StreakProgressIndex() const { return GetCount(UserDataKeys::StreakProgressIndex); }
  void SetStreakProgressIndex(int value) { SetInt(UserDataKeys::StreakProgressIndex, value); }
  // The four streak times are deleted at sign-out along with the streak's progress and index, so
  // no half of an old streak is left behind.
  int StreakLastOpenTime() const { return GetInt(UserDataKeys::StreakLastOpenTime); }
  void SetStreakLastOpenTime(int value) { SetInt(UserDataKeys::StreakLastOpenTime, value); }
  int StreakUnlockTime() const { return GetInt(UserDataKeys::StreakUnlockTime); }
  void SetStreakUnlockTime(int value) { SetInt(UserDataKeys::StreakUnlockTime, value); }
  int StreakPanelLastOpenTime() const { return GetInt(UserDataKeys::StreakPanelLastOpenTime); }
  void SetStreakPanelLastOpenTime(int value) { SetInt(UserDataKeys::StreakPanelLastOpenTime, value); }
  int StreakComingLastOpenTime() const { return GetInt(UserDataKeys::StreakComingLastOpenTime); }
  void SetStreakComingLastOpenTime(int value) { SetInt(UserDataKeys::StreakComingLastOpenTime, value); }
  // The share panel and gift values from here on are not in the sign-out list of this class, so
  // they outlast the account there.
  int LastShowSharePanelTime() const { return GetInt(UserDataKeys::LastShowSharePanelTime); }
  void SetLastShowSharePanelTime(int value) { SetInt(UserDataKeys::LastShowSharePanelTime, value); }
  int ShowSharePanelCount() const { return GetCount(UserDataKeys::ShowSharePanelCount); }
  void SetShowSharePanelCount(int value) { SetInt(UserDataKeys::ShowSharePanelCount, value); }
  int LastBlackFridayGiftPopTime() const { return GetInt(UserDataKeys::LastBlackFridayGiftPopTime); }
  void SetLastBlackFridayGiftPopTime(int value) { SetInt(UserDataKeys::LastBlackFridayGiftPopTime, value); }
  int LastChristmasGiftPopTime() const { return GetInt(UserDataKeys::LastChristmasGiftPopTime); }
  void SetLastChristmasGiftPopTime(int value) { SetInt(UserDataKeys::LastChristmasGiftPopTime, value); }

  // Tools and boosters. Durations are in seconds.
  bool IsInitRefresh() const { return GetBool(UserDataKeys::IsInitRefresh); }
  void SetIsInitRefresh(bool value) { SetBool(UserDataKeys::IsInitRefresh, value); }
  // The rocket and the clock each keep a begin time and a duration under separate keys, unlike
  // unlimited lives, which hold a single end time. Signing out deletes both halves.
  int RocketUnlimitedDuration() const { return GetCount(UserDataKeys::RocketUnlimitedDuration); }
  void SetRocketUnlimitedDuration(int value) { SetInt(UserDataKeys::RocketUnlimitedDuration, value); }
  int ClockUnlimitedDuration() const { return GetCount(UserDataKeys::ClockUnlimitedDuration); }
  void SetClockUnlimitedDuration(int value) { SetInt(UserDataKeys::ClockUnlimitedDuration, value); }
  int RocketUnlimitedBeginTime() const { return GetInt(UserDataKeys::RocketUnlimitedBeginTime); }
  void SetRocketUnlimitedBeginTime(int value) { SetInt(UserDataKeys::RocketUnlimitedBeginTime, value); }
  int ClockUnlimitedBeginTime() const { return GetInt(UserDataKeys::ClockUnlimitedBeginTime); }
  void SetClockUnlimitedBeginTime(int value) { SetInt(UserDataKeys::ClockUnlimitedBeginTime, value); }
  int BoosterLevel() const { return GetCount(UserDataKeys::BoosterLevel); }
  void SetBoosterLevel(int value) { SetInt(UserDataKeys::BoosterLevel, value); }
  bool HasShowRocketTutorial() const { return GetBool(UserDataKeys::HasShowRocketTutorial); }
  // The tutorial flags are not in the sign-out list either.
  void SetHasShowRocketTutorial(bool value) { SetBool(UserDataKeys::HasShowRocketTutorial, value); }
  bool HasShowClockTutorial() const { return GetBool(UserDataKeys::HasShowClockTutorial); }
  void SetHasShowClockTutorial(bool value) { SetBool(UserDataKeys::HasShowClockTutorial, value); }
  bool IsRocketOn() const { return GetBool(UserDataKeys::IsRocketOn); }
  void SetIsRocketOn(bool value) { SetBool(UserDataKeys::IsRocketOn, value); }
  bool IsClockOn() const { return GetBool(UserDataKeys::IsClockOn); }
  void SetIsClockOn(bool value) { SetBool(UserDataKeys::IsClockOn, value); }

  // Bookkeeping.
  int UserDataVersion() const { return GetInt(UserDataKeys::UserDataVersion); }
  // Storing 0 would make the next start rebuild the end of unlimited lives from the old keys,
  // which the first migration deleted.
  void SetUserDataVersion(int value) { SetInt(UserDataKeys::UserDataVersion, value); }
  // Separate from the counter that InventoryManager::Use keeps for coins. This one goes into the
  // feedback text as lt_coins_use and is deleted at sign-out.
  int CumulativeCoinsUsed() const { return GetCount(UserDataKeys::CumulativeCoinsUsed); }
  void SetCumulativeCoinsUsed(int value) { SetInt(UserDataKeys::CumulativeCoinsUsed, value); }
  // The feedback text's last_open_time comes from LastLaunchTime, not from this value.
  int LastLoginTime() const { return GetInt(UserDataKeys::LastLoginTime); }
  void SetLastLoginTime(int value) { SetInt(UserDataKeys::LastLoginTime, value); }
  int LastRecoverHeartTime() const { return GetInt(UserDataKeys::LastRecoverHeartTime); }
  void SetLastRecoverHeartTime(int value) { SetInt(UserDataKeys::LastRecoverHeartTime, value); }
  int LastShowStoreUpdateCode() const { return GetInt(UserDataKeys::LastShowStoreUpdateCode); }
  void SetLastShowStoreUpdateCode(int value) { SetInt(UserDataKeys::LastShowStoreUpdateCode, value); }

 private:
  // Harmless to repeat: once the version is stored, a further run only writes it again.
  void MigrateData();
};
