#pragma once

#include "board/GameData.h"
#include "level_screens/guide/GuideFeature.h"

/// The tutorial of the first level with golden goods.
class GuideGolden : public GuideFeature {
 public:
  GuideGolden() : GuideFeature("Guide-Golden-Desc", /*delay=*/0) {}

 private:
  const std::vector<int>& FeaturedKinds(const GameData& board) const override { return board.GoldenList; }
  void MarkDone(GameData& board) const override { board.GoldenTutorialDone(); }
};
