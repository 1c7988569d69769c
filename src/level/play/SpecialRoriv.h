#pragma once

#include "level/GameCreator.h"
#include "level/play/LevelPart.h"

/// Breaks golden coats and secret covers.
class SpecialRoriv : public LevelPart {
 public:
  using LevelPart::LevelPart;

  /// After every match, each golden good in front loses a layer, unless its shelf is locked.
  void CheckAllGoldenRoriv();
  /// A matched good loses all of its gold, and its cover.
  void CheckGoldenBreak(GoodView good);
  void CheckSecretBreak(GoodView good);

 private:
  engine::Task<> PlayGoldenBreak(GoodView good, bool isMatch);
  void PlaySecretBreak(GoodView good);
  /// Shows an effect of the HUD over the good, and uncovers the good.
  void PlayBreak(GoodView good, OBJ_POOL_TYPE effect);
};
