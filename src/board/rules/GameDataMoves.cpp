// The board's moves, matches and refills.

#include <algorithm>

#include "board/ConfigManager.h"
#include "board/GameData.h"
#include "board/Lists.h"
#include "board/layout/LayoutEaser.h"

namespace {

/// On a level with more shelves than this, the refills leave more slots empty.
constexpr int LARGE_LEVEL_SHELVES = 10;

/// Keeps a pair at the head of the pool from being split over two rows, unless that would deal a ready set.
void KeepPairTogether(std::vector<int>& pool, const GoodList& row) {
  // Four entries are needed because pool[3] is read. With 5, 5, 8, 2 the swap gives 8, 5, 5, 2:
  // the 8 goes into the row's last slot and the two 5s stay together for later. Three 5s among the
  // first four are left alone.
  if (pool.size() <= 3 || pool[0] != pool[1] || pool[1] == pool[2] || pool[1] == pool[3]) return;
  const bool completesSet = row.size() == 2 && row[0]->Type == pool[2] && row[1]->Type == pool[2];
  if (!completesSet) std::swap(pool[0], pool[2]);
}

}  // namespace

// A single shelf always counts as full, which is how both move methods refuse to put a good on
// one.
bool GameData::IsShelfFull(int index) const {
  return IsSingleShelf(index) || Lists::Size(Front(index)) >= Puzzle.Shelfs[index].Width;
}

// Tries the wanted slot, then slot 1 if slot 2 was wanted, then the leftmost free slot. Returns -1
// if none is free.
int GameData::GetShelfEmptyPos(int shelfIndex, int pos, int line) const {
  const auto isFree = [&](int slot) { return !TryGetGoodData(shelfIndex, line, slot); };
  if (pos >= 0 && pos < MAX_SHELF_WIDTH && isFree(pos)) return pos;
  if (pos == 2 && isFree(1)) return 1;
  for (int slot = 0; slot < Puzzle.Shelfs.at(shelfIndex).Width; ++slot) {
    if (isFree(slot)) return slot;
  }
  return -1;
}

void GameData::MoveGoodToShelf(GoodPtr good, int index, int pos, int line, bool isLog) {
  // The good's own slot counts too, so a full shelf also refuses a move within itself. A refused
  // move is not logged.
  if (IsShelfFull(index) || (good->ShelfIndex == index && good->ShelfPos == pos)) return;
  if (isLog) LogMove(good);
  pos = GetShelfEmptyPos(index, pos, GoodData::FRONT_LINE);
  if (index != good->ShelfIndex) {
    // TakeFromRow finds the row through the good's ShelfIndex, so it must run before that field
    // changes. A move within the shelf changes only the slot.
    TakeFromRow(good, line);
    ShowRoriv[index].at(line).push_back(good);
  }
  good->ShelfIndex = index;
  good->ShelfPos = pos;
}

// Unlike MoveGoodToShelf, this looks for no other slot: a taken one refuses the move. The fullness
// test looks at the front row, whichever line is the target.
void GameData::MoveGoodToPos(GoodPtr good, int index, int line, int pos, bool isLog) {
  if (IsShelfFull(index) || TryGetGoodData(index, line, pos)) return;
  if (isLog) LogMove(good);
  TakeFromRow(good, good->ShelfLine);
  ShowRoriv[index][line].push_back(good);
  good->ShelfIndex = index;
  good->ShelfLine = line;
  good->ShelfPos = pos;
}

void GameData::LogMove(const GoodPtr& good) {
  // The list holds each moved good once, while the counter rises with every logged move.
  if (!Lists::Contains(MoveTypesList, good)) MoveTypesList.push_back(good);
  ++MatchMoveCount;
}

void GameData::TakeFromRow(const GoodPtr& good, int line) {
  Lists::RemoveFirst(ShowRoriv.at(good->ShelfIndex).at(line), good);
  // A single shelf pays depth when a good is taken; an ordinary shelf pays when its back row is
  // refilled.
  if (IsSingleShelf(good->ShelfIndex)) DescDeep(good->ShelfIndex);
}

// Removes each match as it finds it, so the result describes sets already gone from the front
// rows. A shelf yields at most one match per call, and refilling is left to other methods.
std::vector<MatchData> GameData::CheckMatch(int shelfIndex) {
  std::vector<MatchData> matches;
  for (int shelf = 0; shelf < ShelfCount(); ++shelf) {
    if (shelfIndex != ALL_SHELVES && shelf != shelfIndex) continue;
    const int type = GetShelfMatch(Front(shelf));
    if (type < 0) continue;
    matches.push_back({.ShelfIndex = shelf, .Type = type});
    OnMatch(matches.back());
  }
  return matches;
}

// Returns the first type in the row with a full set, or -1, which is why CheckMatch reads a
// negative type as no match.
int GameData::GetShelfMatch(const GoodList& shelfLine) {
  for (const GoodPtr& good : shelfLine) {
    if (std::ranges::count(shelfLine, good->Type, &GoodData::Type) >= MATCH_SIZE) return good->Type;
  }
  return -1;
}

void GameData::OnMatch(MatchData data) {
  GoodList& row = Front(data.ShelfIndex);
  int removed = 0;
  // Going backwards keeps the entries still to be visited in place after an erase. Copies beyond
  // MATCH_SIZE stay in the row.
  for (int entry = Lists::Size(row) - 1; entry >= 0 && removed < MATCH_SIZE; --entry) {
    if (row[entry]->Type != data.Type) continue;
    row.erase(row.begin() + entry);
    ++removed;
  }
  LeftRoriv -= removed;
  ++MatchedCount;
  MatchedTypes.push_back(data.Type);
}

std::vector<int> GameData::CheckFrontEmpty(int shelfIndex) {
  std::vector<int> moved;
  for (int shelf = 0; shelf < ShelfCount(); ++shelf) {
    if ((shelfIndex != ALL_SHELVES && shelf != shelfIndex) || !IsShelfNeedMove(shelf)) continue;
    moved.push_back(shelf);
    MoveFront(shelf);
  }
  return moved;
}

bool GameData::IsShelfNeedMove(int shelfIndex) const { return Front(shelfIndex).empty() && !Back(shelfIndex).empty(); }

void GameData::MoveFront(int index) {
  // Needs an empty front row, as IsShelfNeedMove checks: the swap then leaves the back row empty
  // for the refill that follows.
  Front(index).swap(Back(index));
  for (const GoodPtr& good : Front(index)) good->ShelfLine = GoodData::FRONT_LINE;
  AddUpdateBackRoriv(index);
}

std::vector<int> GameData::UpdateBackRoriv() {
  std::vector<int> tried;
  for (int shelf = 0; shelf < ShelfCount(); ++shelf) {
    // Once the ordinary shelves have no depth left, a shelf with an empty front gets no new back
    // row here. The result lists the shelves tried, even if nothing was dealt to them.
    if (!Back(shelf).empty() || (IsAllShelfNoDeep() && Front(shelf).empty())) continue;
    AddUpdateBackRoriv(shelf);
    tried.push_back(shelf);
  }
  return tried;
}

// Deals one good to a single shelf, or a row with planned gaps to an ordinary one, as long as
// HasEnoughDeep allows it.
void GameData::AddUpdateBackRoriv(int index) {
  if (!HasEnoughDeep(index)) return;
  if (IsSingleShelf(index)) {
    MoveHiddenToBack(index, SINGLE_SLOT);
    return;
  }
  DescDeep(index);
  // The counter moves on for every slot, dealt or not, because _spaceMap names the slots to leave
  // empty by this running number.
  for (int slot = 0; slot < SHELF_SLOTS; ++slot, ++_fillCount) {
    if (!Lists::Contains(_spaceMap, _fillCount)) MoveHiddenToBack(index, slot);
  }
  // Closed shelves count here too.
  const int shelves = GameData::GetNormalShelfCount();
  // The test is strict: a counter that has just reached SHELF_SLOTS for each normal shelf waits
  // for one more row before new gaps are drawn.
  if (_fillCount > SHELF_SLOTS * shelves) {
    const int extra = ShelfCount() > LARGE_LEVEL_SHELVES ? _random.Below(3) + 1 : _random.Below(2);
    UpdateSpaceGoodMap(shelves, ConfigManager::DEFAULT_SPACE_COUNT + extra, /*isLink=*/true);
  }
  LayoutEaser::ClearUp3Roriv(Back(index));
}

bool GameData::MoveHiddenToBack(int index, int pos) {
  std::vector<int>& pool = HiddenRorivPool;
  const bool isSingle = IsSingleShelf(index);
  // An ordinary shelf may not take the hidden goods that the single shelves still need; a single
  // shelf may draw down to the last one.
  if (pool.empty() || (!isSingle && !HasEnoughHidenRoriv())) return false;
  if (pos == SHELF_SLOTS - 1) KeepPairTogether(pool, Back(index));
  // A golden good would be lost from sight in a stack.
  if (isSingle && Lists::Contains(GoldenList, pool[0]) && pool.size() > 2) {
    // With 4 golden, 4, 7, 9 becomes 7, 4, 9, while 4, 4, 7 becomes 7, 4, 4, since swapping two
    // equal goods would change nothing.
    std::swap(pool[0], pool[pool[0] == pool[1] ? 2 : 1]);
  }
  // A good that could not be placed stays at the head for the next try, yet the method still
  // returns true.
  if (FillGoodToShelf(index, GoodData::BACK_LINE, pool[0], pos)) pool.erase(pool.begin());
  return true;
}

bool GameData::HasEnoughDeep(int shelfIndex) const {
  // When all depth is used up, any open shelf may go on, so that the rest of the pool still comes out.
  return GetCurShelfDeep(shelfIndex) > 0 || (IsAllShelfNoDeep() && IsOpenShelf(shelfIndex));
}

bool GameData::IsAllShelfNoDeep() const {
  for (int shelf = 0; shelf < ShelfCount(); ++shelf) {
    // Depth left on single shelves is ignored; only ordinary shelves keep the answer false.
    if (!IsSingleShelf(shelf) && GetCurShelfDeep(shelf) > 0) return false;
  }
  return true;
}

bool GameData::HasEnoughHidenRoriv() const { return Lists::Size(HiddenRorivPool) > GetSingleShelfNeedCount(); }
