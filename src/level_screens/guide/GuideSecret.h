#pragma once

#include "board/GameData.h"
#include "level_screens/guide/GuideFeature.h"

/// The tutorial of the first level with secret goods.
class GuideSecret : public GuideFeature {
 public:
  GuideSecret() : GuideFeature("Guide-Secret-Desc", /*delay=*/0.5f) {}

 private:
  const std::vector<int>& FeaturedKinds(const GameData& board) const override { return board.SecretList; }
  void MarkDone(GameData& board) const override { board.SecretTutorialDone(); }
};
