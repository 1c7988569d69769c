#pragma once

#include <vector>

#include "board/GameData.h"

/// The board of a sold-out level: a shelf whose rows have both emptied closes for good.
///
/// The shared rules skip a closed shelf because it is no longer `IsOpenShelf`.
class GameDataSoldOut : public GameData {
 public:
  using GameData::GameData;

  /// The closed shelves, in the order they closed.
  std::vector<int> SoldOutOverList;

  void InitPuzzle(PuzzleNS::Puzzle puzzle) override;
  bool IsOpenShelf(int index) const override;
  int GetNormalShelfCount() const override;
  /// Also closes the shelves that have run empty. Those are not in the result.
  std::vector<int> CheckFrontEmpty(int shelfIndex) override;
  int GetMovedShelfPos(int index, int type, int line) const override;

  /// Only a shelf that is neither single nor moving can close.
  bool IsCommonShelf(int index) const { return !IsSingleShelf(index) && !IsMoveShelf(index); }
  bool IsSoldOut(int shelfIndex) const;
  /// How many more shelves may close.
  int ClosingsLeft() const { return _curLevelSoldOutShelfCount - static_cast<int>(SoldOutOverList.size()); }
  void SetSoldOut(int shelfIndex) { SoldOutOverList.push_back(shelfIndex); }

 protected:
  void FillShelfs(const std::vector<int>& roriv) override;
  /// Goods that touch across a shelf border stay where they were dealt.
  void CleanNearRoriv() override {}

 private:
  /// The most shelves that may close.
  int _curLevelSoldOutShelfCount = 0;
};
