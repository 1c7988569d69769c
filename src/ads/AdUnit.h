#pragma once

/// The placements: where in the game an ad is asked for.
struct AdUnit {
  // Interstitials.
  static constexpr const char* GameEnter = "GameEnter";
  static constexpr const char* GameFinish = "GameFinish";
  static constexpr const char* GameRestart = "GameRestart";
  static constexpr const char* AdBreak = "AdBreak";
  static constexpr const char* GamePauseResume = "GamePauseResume";

  // Rewarded ads.
  static constexpr const char* PuzzleRevive = "PuzzleRevive";
  static constexpr const char* PuzzleReviveConfirm = "PuzzleReviveConfirm";
  static constexpr const char* PuzzleReviveReConfirm = "PuzzleReviveReConfirm";
  static constexpr const char* AddHeart = "AddHeart";
  static constexpr const char* AddToolHint = "AddToolHint";
  static constexpr const char* AddToolRefresh = "AddToolRefresh";
  static constexpr const char* AddToolMoreTime = "AddToolMoreTime";
  static constexpr const char* AddToolRocket = "AddBoosterRocket";
  static constexpr const char* AddToolClock = "AddBoosterHourglass";
  static constexpr const char* RemoveLockShelf = "RemoveLockShelf";
  static constexpr const char* HomeSpin = "AddFreeSpin";
  static constexpr const char* DoubleBox = "DoubleBox";
};

/// The framework brings no placements of its own.
namespace Brisko::Scripts::Ad {
struct AdUnit {};
}  // namespace Brisko::Scripts::Ad
