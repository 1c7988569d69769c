#pragma once

#include "board/LevelSchedule.h"
#include "engine/base/Handle.h"

/// What a level pays when it is won, and what leaving it costs.
class LevelRewards {
 public:
  static int CoinsFor(DifficultLevel difficulty);

  /// Whether the player has a win-streak booster to lose.
  static bool IsStreakAtStake();
  /// Ends the win streak and spends a life. False when there was no life to spend.
  static bool Forfeit();
  /// The template of the pop-up that follows: with boosters, once they are unlocked.
  static const char* LosePanelKey();

  /// Shows the level's stars and golden goods so far in the "Star" and "Golden" of a row.
  static void ShowEarned(engine::ObjectRef row);
  /// Shows the win-streak booster's level on an image and, after `prefix`, in its "Count".
  static void ShowStreak(engine::ObjectRef lily, const char* prefix);
};
