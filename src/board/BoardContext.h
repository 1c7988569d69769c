#pragma once

#include <cstdint>

class ConfigManager;

/// All that a board needs to know of the player and the game. With it the rules run anywhere: in a tool, in a test.
struct BoardContext {
  /// The context of the player's current level, with a fresh seed.
  static BoardContext Current();

  /// The loaded tables. They outlive the board.
  const ConfigManager* Config = nullptr;
  int LevelIndex = 0;
  /// Whether shelves close once they are empty.
  bool IsSoldOut = false;
  /// Whether the rows of the adjustment table apply.
  bool IsAdjustOpen = false;
  /// The player's adaptive difficulty, 0 to 100.
  int PuzzleDiffRate = 50;
  /// The player's adaptive time allowance, in tenths of a second for each good.
  int PuzzleTimeRate = 33;
  /// Levels won in the open win-streak window; -1 while it is closed.
  int StreakState = -1;
  std::int64_t UnixTime = 0;
  std::uint32_t Seed = 0;
};
