#pragma once

#include <cstdint>
#include <optional>

#include "home/IHomeEventBase.h"

class StreakPanel;

/// How far the player is towards one chest of the win streak.
struct StreakRewardParams {
  static constexpr int NO_CHEST = -1;

  /// From 0, or `NO_CHEST` once all of the day's chests are won.
  int ChestIndex = NO_CHEST;
  /// The day's wins, and how many of them unlock that chest.
  int Progress = 0;
  int Threshold = 0;

  bool IsChestWon() const { return ChestIndex != NO_CHEST && Progress == Threshold; }
  bool operator==(const StreakRewardParams&) const = default;
};

/// The evening win streak: its rules, which the level scene uses too, and its icon.
///
/// Levels started and won between 16:00 and 23:00 count towards four chests. The level-complete panel pays them.
class HomeEventStreak : public IHomeEventBase {
 public:
  using Callback = std::function<void()>;

  /// The window, in seconds of the local day. Both ends lie outside it.
  static constexpr int64_t START_TIME = 57600;
  static constexpr int64_t END_TIME = 82800;

  /// What the last `UpdateStreakState` found.
  static inline bool IsCurOpen = false;
  /// What the last win came to. None if it fell outside the window. A chest that it won is owed whatever the time.
  static inline std::optional<StreakRewardParams> RecordLastRewardParams;

  /// Whether the event is unlocked and its window open now. The day's first yes starts the progress anew.
  static bool UpdateStreakState();
  static bool IsOpen() { return UpdateStreakState(); }
  /// The day's wins while the window is open, else -1.
  static int GetStreakState();
  static bool IsShow();
  /// Counts a won level.
  static void OnFinishLevel();
  static void OnLevelFail() {}
  static StreakRewardParams GetCurStreakRewardParams();
  /// Seconds until the window closes.
  static int GetCloseCountdown();
  /// The time until the window next opens, as a text.
  static std::string GetStartCountDown();
  /// Logs an event of the streak with the level's number.
  static void LogEvent(const std::string& name);
  static void ShowStreakTip(engine::ObjectRef parent);

  HomeEvent GetEventType() const override { return HomeEvent::Streak; }
  void StartProgress() override { FinishAfter(CheckNeedPopup()); }
  void PlayIconIdle() override { PlayIconAnimation("trophy_idle"); }

  /// Updates the icon, and opens a panel when the window has just opened or closed.
  void RefreshState();
  void ResetState() { UpdateStreakState(); }
  /// The streak panel while the window is open, else the coming-soon panel.
  engine::Task<> ShowPanel(bool isNoClose, Callback closeCallback, bool autoPop);
  engine::Task<> ShowComingSoon(bool isNoClose, Callback closeCallback);
  /// Closes the coming-soon panel, if it shows, with the callback that it was opened with.
  void CloseComingPanel();

 private:
  void Init() override;
  void OnClickBtn() { ShowPanel(false, {}, false); }
  void OnClosePanel() { IsFinish = true; }

  engine::Routine RefreshEverySecond();
  engine::Task<> CheckNeedPopup();
  /// Uses up today's automatic opening of the panel that fits the state. False if it is used up already.
  static bool TakeDailyOpening();

  engine::Handle<StreakPanel> _streakPanel;
  engine::ObjectRef _streakComingPanel;
  Callback _comingCloseCallback;
};
