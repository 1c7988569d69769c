#pragma once

enum class DifficultLevel { Normal = 0, Hard = 1, SuperHard = 2 };

/// Which level is what, by its number alone. `GameUtils` adds the player's level and the remote switches.
class LevelSchedule {
 public:
  static DifficultLevel Difficulty(int level);
  static bool IsSoldOut(int level);
  /// Which of the moving-shelf levels this is, counted from 0, or -1.
  static int MoveOrdinal(int level);
  /// The speed of the belts on the level with that ordinal, in world units a second.
  static float MoveSpeed(int ordinal);
};
