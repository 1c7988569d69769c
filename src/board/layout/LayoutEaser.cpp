/*
 * Rearranges goods that already stand on the shelves, by swapping two of them, moving one to
 * another shelf or trading slot numbers. The passes share no state but the board, so each works on
 * what the one before it left. `HasSameTwoItem` names the good to give away, both here and in
 * `GameData::GetMovedShelfPos`, which tells `SwitchToShelf` where a good may go.
 */
#include "board/layout/LayoutEaser.h"

#include <algorithm>

#include "board/GameData.h"
#include "board/Lists.h"

namespace {

constexpr int FRONT = GoodData::FRONT_LINE;

GoodData* AtSlot(const GoodList& row, int slot) {
  // The list order of a row can differ from its slot order, so the slot is searched for and not
  // used as an index.
  const auto found = std::ranges::find(row, slot, &GoodData::ShelfPos);
  return found == row.end() ? nullptr : found->get();
}

}  // namespace

void LayoutEaser::CheckContinuousRoriv() {
  // The shelves are listed before anything moves. A swap keeps both rows as long as they were, so
  // a listed shelf still has the third good that `SwitchToShelf` takes.
  std::vector<int> ready;
  for (int shelf = 0; shelf < _board.ShelfCount(); ++shelf) {
    if (IsMatchedShelf(shelf, FRONT)) ready.push_back(shelf);
  }
  for (const int shelf : ready) SwitchToShelf(shelf, FRONT);
}

bool LayoutEaser::IsMatchedShelf(int index, int line) const {
  const GoodList& row = _board.ShowRoriv[index][line];
  return row.size() >= 3 && row[0]->Type == row[1]->Type && row[1]->Type == row[2]->Type;
}

void LayoutEaser::SwitchToShelf(int shelfIndex, int line) {
  const GoodPtr third = _board.ShowRoriv[shelfIndex][line].at(2);
  for (int offset = 1; offset < _board.ShelfCount(); ++offset) {
    const int other = (shelfIndex + offset) % _board.ShelfCount();
    // Negative means that the first two goods there are of this kind already. A position inside
    // the row names a good to swap with, and one equal to its length a free place.
    const int pos = _board.GetMovedShelfPos(other, third->Type, line);
    if (pos < 0) continue;
    const GoodList& row = _board.ShowRoriv[other][line];
    if (pos < Lists::Size(row)) {
      GameData::SwitchTwoRoriv(third, row[pos], /*changeShelf=*/false);
    } else {
      // A single shelf refuses this, and the ready set then stays as a gift.
      _board.MoveGoodToShelf(third, other, pos, line, /*isLog=*/false);
    }
    return;
  }
}

int LayoutEaser::HasSameTwoItem(const GoodList& line) {
  // Kinds 5, 7, 5 give 1, the position of the 7.
  if (line.size() < 3) return -1;
  if (line[0]->Type == line[1]->Type) return 2;
  if (line[0]->Type == line[2]->Type) return 1;
  return line[1]->Type == line[2]->Type ? 0 : -1;
}

void LayoutEaser::ClearUp3Roriv(const GoodList& data) {
  const GoodData* left = AtSlot(data, 0);
  GoodData* middle = AtSlot(data, 1);
  GoodData* right = AtSlot(data, 2);
  // Only the slot numbers trade places, and the list keeps its order.
  if (left && middle && right && left->Type == right->Type) std::swap(middle->ShelfPos, right->ShelfPos);
}

void LayoutEaser::AddTwoSameOneSpaceShelf(int count) {
  const auto pairs = _board.Random().RandomSortList(GetTwoSameFullShelfs());
  const auto targets = _board.Random().RandomSortList(_board.GetUnfullShelfs());
  // Full shelves give and shelves with room receive, so no shelf is in both lists and the stored
  // positions stay valid. Three pairs and two targets make two moves.
  for (int i = 0; i < std::min({count, Lists::Size(pairs), Lists::Size(targets)}); ++i) {
    _board.MoveGoodToShelf(_board.Front(pairs[i].X)[pairs[i].Y], targets[i], -1, FRONT, /*isLog=*/false);
  }
}

std::vector<PuzzleNS::IVec2> LayoutEaser::GetTwoSameFullShelfs() const {
  std::vector<PuzzleNS::IVec2> pairs;
  for (int shelf = 0; shelf < _board.ShelfCount(); ++shelf) {
    const int odd = HasSameTwoItem(_board.Front(shelf));
    if (odd >= 0) pairs.push_back({shelf, odd});
  }
  return pairs;
}

void LayoutEaser::JoinAcrossBorders() {
  for (int shelf = 1; shelf < _board.ShelfCount(); ++shelf) {
    if (_board.IsSingleShelf(shelf - 1) || _board.IsSingleShelf(shelf)) continue;
    for (const int line : {GoodData::FRONT_LINE, GoodData::BACK_LINE}) {
      const GoodPtr neighbour = _board.TryGetGoodData(shelf - 1, line, 2);
      const GoodPtr middle = _board.TryGetGoodData(shelf, line, 1);
      // A middle good that matches its right neighbour stays, or one pair would be broken to make
      // another. Otherwise a shelf ending in 7 and a next one of 7, 4, 9 become one ending in 4
      // and one of 7, 7, 9.
      const bool hasOwnPair = GameData::IsSameTypeRoriv(middle, _board.TryGetGoodData(shelf, line, 2));
      if (!hasOwnPair && GameData::IsSameTypeRoriv(_board.TryGetGoodData(shelf, line, 0), neighbour)) {
        GameData::SwitchTwoRoriv(middle, neighbour, /*changeShelf=*/false);
      }
    }
  }
}
