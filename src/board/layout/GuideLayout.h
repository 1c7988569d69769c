#pragma once

#include <string>
#include <vector>

#include "board/GoodData.h"

class ConfigManager;
class GameData;

/// Sets a dealt board up for the tutorials of golden and secret goods: a pair of one kind on shelf 4 with a free slot
/// beside it, and the third good on shelf 5.
class GuideLayout {
 public:
  explicit GuideLayout(GameData& board) : _board(board) {}

  /// Chooses two golden kinds, unless they are chosen, and puts the first on the guide slots.
  void ArrangeGolden();
  /// Chooses five secret goods of three kinds, unless they are chosen, and puts the first kind on the guide slots.
  void ArrangeSecret();
  static bool IsArranged(const GameData& board);

 private:
  using PictureLookup = const std::string& (ConfigManager::*)(int) const;

  /// Two golden kinds of different pictures, the first for the tutorial.
  void ChooseGolden();
  /// Five secret goods: two of the tutorial's kind, one of a second kind and two of a third.
  void ChooseSecret();
  /// The level's kinds that have such a picture, in random order.
  std::vector<int> KindsWith(PictureLookup picture);
  void SwitchGuideRoriv(int targetId);
  /// Fills the empty guide slots from the shelves before them, so that no front row is left bare.
  void PreSetGuideRorivPos();
  /// Moves away what stands in the slot beside the pair, and returns that good.
  GoodPtr ClearDropSlot();
  /// Gives one guide slot a good of the target kind: a spare one from the shelves, or else one from the pool.
  void FillGuideSlot(int shelf, int slot, int targetId, GoodList& spare);

  GameData& _board;
};
