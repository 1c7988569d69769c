#pragma once

class GameData;

/// How a won level changes the difficulty and the time allowance of those to come.
class AdaptiveRates {
 public:
  /// What the time rule looks at. The rates are in tenths of a second for each good.
  struct Standing {
    int LevelIndex = 0;
    int WinsToday = 0;
    /// The allowance less the player's average.
    int SpareRate = 0;
    int Fails = 0;
    int TimeOuts = 0;
    int FailsBefore = 0;
  };

  /// Call both while the won level is still the current one.
  static void UpdateTimeRate(const GameData& board);
  static void UpdateGameDifficult();

  /// `margin` adds to the spare rate that a player must have before the allowance is cut.
  static int TimeRateChange(const Standing& standing, int margin);
  static int DifficultyChange(int fails, int failsBefore);
};
