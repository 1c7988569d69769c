#pragma once

#include "board/LevelSchedule.h"
#include "engine/base/Handle.h"

/// What a level pays when it is won, and what leaving it costs.
class LevelRewards {
 public:
  /// What a won level paid: every star that was not paid yet, and the level's coins.
  struct WinPay {
    int Stars = 0;
    int Coins = 0;
  };

  static int CoinsFor(DifficultLevel difficulty);
  /// For the level just won, once the level index has moved on.
  static int CoinsForLevelJustWon();
  /// Pays the stars set aside and the coins of the level just won, which its panel then only shows. Without stars
  /// nothing is paid.
  static WinPay PayWin();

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
