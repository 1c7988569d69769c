#pragma once

#include <string>
#include <vector>

#include "board/GoodData.h"

class GameData;

/// Chooses the golden kinds of a dealt board. It prefers kinds whose goods the player will meet close together, and
/// never takes two with the same golden picture.
class GoldenPicker {
 public:
  explicit GoldenPicker(GameData& board) : _board(board) {}

  /// Fills the board's `GoldenList`.
  void GetGoldenRoriv();

  /// Finds a pair in the pool after `startIndex` and sees to it that the third good follows five to eight places
  /// later. Returns the kind, or -1, and advances `startIndex` to where the next search begins.
  int GetTwoContinuousGoodForGolden(std::vector<int>& list, int& startIndex, int gap);

 private:
  /// May choose one kind among the goods in view.
  void GetShowGoldenRoriv();
  /// Makes one of the sets in front golden, and moves one of its goods into a back row.
  void HideOneOf(const std::vector<GoodList>& candidates);
  /// The kinds with exactly three goods in the list, on at most two shelves.
  static std::vector<GoodList> GetThreeRorivInList(const GoodList& list);
  /// The kinds with two goods side by side in front and one behind.
  std::vector<int> GetTwoContinuousGoodForGoldens(const GoodList& frontList, const GoodList& backList) const;
  bool IsCanBeGolden(int type) const;
  /// Whether the kind has a golden picture and is not secret.
  bool IsEligible(int type) const;
  /// Reserves the picture of an eligible kind. False when another has it already.
  bool ClaimPicture(int type);
  const std::string& PictureOf(int type) const;

  GameData& _board;
  std::vector<std::string> _usedPictures;
};
