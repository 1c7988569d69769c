#pragma once

#include <vector>

#include "board/GoodData.h"
#include "board/format/IVec2.h"

class GameData;

/// The passes that tidy a freshly dealt board, so that it gives nothing away and still invites a first move.
class LayoutEaser {
 public:
  explicit LayoutEaser(GameData& board) : _board(board) {}

  /// Breaks up the front rows that were dealt a ready set.
  void CheckContinuousRoriv();
  /// Turns X, Y, X into X, X, Y.
  static void ClearUp3Roriv(const GoodList& data);
  /// Moves the odd good off up to `count` shelves that hold a pair.
  void AddTwoSameOneSpaceShelf(int count);
  /// Puts two equal goods that touch across a shelf border onto the right-hand shelf.
  void JoinAcrossBorders();

  /// The list position of the odd good when two of the first three share a kind (2 when all do), else -1.
  static int HasSameTwoItem(const GoodList& line);

 private:
  bool IsMatchedShelf(int index, int line) const;
  /// Hands the third good of a row to the next shelf that offers a place.
  void SwitchToShelf(int shelfIndex, int line);
  /// (shelf, list position of its odd good) for each full front row with a pair.
  std::vector<PuzzleNS::IVec2> GetTwoSameFullShelfs() const;

  GameData& _board;
};
