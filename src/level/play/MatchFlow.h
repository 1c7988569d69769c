#pragma once

#include "level/play/LevelPart.h"

/// Shows what the board decides after a change: sets that clear, and back rows that come forward.
class MatchFlow : public LevelPart {
 public:
  using LevelPart::LevelPart;

  bool CheckMatch(int shelfIndex, bool isMove);
  /// Brings back rows forward where the front is empty, and then looks at them for new sets.
  engine::Task<> CheckEmpty(std::vector<MatchData> matches, int checkShelf);
  /// From a shelf, or from the middle of the board for a negative index.
  void PlayFlyStarsAnim(int shelfIndex, int realCombo);

 private:
  engine::Task<> OnMatch(MatchData match);
  engine::Task<> DeleteGood(GoodView good);
  engine::Task<> ShowMatchEffect(engine::Vec3 position);
  void FlyOwedStars(int shelfIndex, int stars);
  void BringRowForward(int shelf, float delay);
  engine::Task<> MoveFront(GoodView good, float delay);
};
