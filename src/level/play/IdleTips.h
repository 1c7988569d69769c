#pragma once

#include "level/play/LevelPart.h"

/// On the first levels, makes the goods of a possible match bob when the player has found none for a while.
class IdleTips : public LevelPart {
 public:
  static constexpr float TIPS_INTERVAL = 30;
  /// The first level index without tips.
  static constexpr int TIPS_COLSE_LEVEL = 5;

  using LevelPart::LevelPart;

  /// Empty while no tip shows.
  GoodViews OnTipRoriv;

  /// Once a frame while the clock runs.
  void Update();
  void StopTipsRoriv();

 private:
  void TryShowTip();
  void UpdateTipsGood();

  /// The time since the last match, or since the tip began.
  float _unMoveInterval = 0;
};
