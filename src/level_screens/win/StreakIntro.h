#pragma once

/// Leads the player from a won level into the evening streak, when that event began during the level.
class StreakIntro {
 public:
  /// Opens the streak panel if it is due, and says so. The player then goes on from there.
  static bool TryShow();
};
