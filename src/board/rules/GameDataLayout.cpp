// How the board lays a level out: the order of the steps, and the dealing.

#include <algorithm>

#include "board/ConfigManager.h"
#include "board/GameData.h"
#include "board/Lists.h"
#include "board/layout/LayoutEaser.h"
#include "board/layout/SequenceShuffler.h"
#include "board/layout/TypePicker.h"

namespace {

/// The first level: two sets, each one move from done.
constexpr GoodData FIRST_LEVEL_GOODS[] = {
    {.Type = 24, .ShelfIndex = 0, .ShelfPos = 0}, {.Type = 50, .ShelfIndex = 0, .ShelfPos = 2},
    {.Type = 24, .ShelfIndex = 1, .ShelfPos = 1}, {.Type = 24, .ShelfIndex = 1, .ShelfPos = 2},
    {.Type = 50, .ShelfIndex = 3, .ShelfPos = 1}, {.Type = 50, .ShelfIndex = 3, .ShelfPos = 2},
};

/// How many shelves are given an open pair, at most.
constexpr int OPEN_PAIR_SHELVES = 5;

/// What the player's difficulty rate loses for every fail beyond the free ones, and for a revive.
constexpr int FREE_FAILS = 3;
constexpr int FAIL_RELIEF = 20;
constexpr int REVIVE_RELIEF = 40;
constexpr float MIN_DIFFICULT_RATIO = 0.8F;
constexpr float DIFFICULT_RATIO_SPAN = 3.2F;

int CountShelves(const PuzzleNS::Puzzle& puzzle, int isSingle) {
  return static_cast<int>(std::ranges::count(puzzle.Shelfs, isSingle, &PuzzleNS::ShelfLayer::IsSingle));
}

}  // namespace

void GameData::RefreshRoriv(bool isToolRefresh) {
  // The flag stays set during the dealing, where `Shuffle` picks its front weights by it and
  // `CleanUpGood` stops early.
  _isToolRefresh = isToolRefresh;
  FillRorivToShelf();
}

void GameData::FillRorivToShelf() {
  ShowRoriv.assign(Puzzle.Shelfs.size(), {});
  SingleList.clear();
  MoveList.clear();
  _tempGoldenList.clear();
  if (Puzzle.Index == 0) {
    FillTutorial();
    return;
  }
  ListSpecialShelves();

  // Kinds are chosen once for a level. A later layout goes on with what is left of the list, and
  // an empty list after cleared sets does not start a new choice.
  if (TotalTypeList.empty() && MatchedTypes.empty()) UpdateTotalTypeList(Puzzle.RorivTypes);
  // Cleared sets go first: choosing secret goods may replace kinds, and a replaced kind could not be taken off.
  RemoveMatchedTypes();
  CheckSecret();
  // The depths follow from the final number of sets and must stand before the dealing, which
  // checks them for single shelves.
  UpdateMaxShelfDeep();

  const std::vector<int> sequence = SequenceShuffler(*this).Shuffle(_isToolRefresh);
  // Counts the goods of the hidden pool as well as those on the shelves.
  LeftRoriv = Lists::Size(sequence);
  FillShelfs(sequence);

  LayoutEaser easer(*this);
  easer.CheckContinuousRoriv();
  CleanUpGood();
  CheckGolden();
  // The tidying moves goods between shelves and can bring three of a kind together in front, so
  // the check runs again.
  easer.CheckContinuousRoriv();
  _isToolRefresh = false;

  CheckGoldenTutorial();
  CheckSecretTutorial();
}

void GameData::FillTutorial() {
  // Level 0 needs at least four shelves, as the goods stand on shelves 0, 1 and 3. Each good is a
  // copy, so play does not touch the table.
  for (const GoodData& good : FIRST_LEVEL_GOODS) Front(good.ShelfIndex).push_back(std::make_shared<GoodData>(good));
  LeftRoriv = std::ssize(FIRST_LEVEL_GOODS);
}

void GameData::ListSpecialShelves() {
  for (int shelf = 0; shelf < ShelfCount(); ++shelf) {
    if (Puzzle.Shelfs[shelf].IsSingle > 0) SingleList.push_back(shelf);
    if (Puzzle.Shelfs[shelf].IsMove > 0) MoveList.push_back(shelf);
  }
}

void GameData::UpdateTotalTypeList(int count) { TypePicker(*this).Pick(count); }

void GameData::RemoveMatchedTypes() {
  // The counter lives on between layouts, so a cleared set is taken off once however often the
  // board is laid out again. One entry goes for each set, and other sets of the same kind stay.
  for (; _subtractedCount < MatchedTypes.size(); ++_subtractedCount) {
    Lists::RemoveFirst(TotalTypeList, MatchedTypes[_subtractedCount]);
  }
}

// A rate of 100 with five fails and a revive drops by 40 and by 40 to 20, which gives 20 * 3.2 /
// 100 + 0.8 = 1.44. The rate stops at 0, so the result does not fall below 0.8.
float GameData::GetDifficultRatio() const {
  int rate = _context.PuzzleDiffRate;
  if (FailCount > FREE_FAILS) rate -= FAIL_RELIEF * (FailCount - FREE_FAILS);
  if (ReviveCount > 0) rate -= REVIVE_RELIEF;
  return static_cast<float>(std::max(0, rate)) * DIFFICULT_RATIO_SPAN / 100.0F + MIN_DIFFICULT_RATIO;
}

int GameData::GetLayersCount() const {
  const int slots = CountShelves(Puzzle, 1) + SHELF_SLOTS * CountShelves(Puzzle, 0);
  int layers = 1;
  // Adds rows until they hold all goods of the level. Each row behind the front has to hold more
  // than its gaps take away, or the loop would not end.
  for (int held = slots - Puzzle.FrontSpace; held < MATCH_SIZE * Puzzle.RorivTypes; ++layers) {
    held += slots - ConfigManager::DEFAULT_SPACE_COUNT;
  }
  return layers;
}

int GameData::GetFrontLayerRorivCount(int layer, bool isAdd) const {
  const float setsPerRow =
      static_cast<float>(CountShelves(Puzzle, 1)) / MATCH_SIZE + static_cast<float>(CountShelves(Puzzle, 0));
  if (!isAdd) {
    const int space = layer == 1 ? Puzzle.FrontSpace : ConfigManager::DEFAULT_SPACE_COUNT;
    return static_cast<int>(setsPerRow - static_cast<float>(space) / MATCH_SIZE);
  }
  const int space = Puzzle.FrontSpace + ConfigManager::DEFAULT_SPACE_COUNT * std::max(0, layer - 1);
  return std::min(Lists::Size(TotalTypeList), layer * static_cast<int>(setsPerRow) - space / MATCH_SIZE);
}

void GameData::UpdateMaxShelfDeep() {
  // New entries start at -1, meaning not set. A single shelf takes its full depth then and keeps
  // what it has on later layouts, while the other shelves are worked out afresh each time.
  ShelfCurDeep.resize(Puzzle.Shelfs.size(), -1);
  const int slots = SHELF_SLOTS * GetNormalShelfCount();
  // The goods that find no place in the front row of the normal shelves. Those that single shelves
  // hold are taken off below, and the rest decides the number of rows.
  int behindFront = MATCH_SIZE * Lists::Size(TotalTypeList) - (slots - Puzzle.FrontSpace);
  for (const int shelf : SingleList) {
    if (ShelfCurDeep[shelf] < 0) ShelfCurDeep[shelf] = Puzzle.Shelfs[shelf].SingleDepth;
    behindFront -= ShelfCurDeep[shelf];
  }

  // One row more than the goods need.
  int rows = 2;
  for (; behindFront > 0; behindFront -= slots - ConfigManager::DEFAULT_SPACE_COUNT) ++rows;
  for (int shelf = 0; shelf < ShelfCount(); ++shelf) {
    if (!IsSingleShelf(shelf)) ShelfCurDeep[shelf] = IsOpenShelf(shelf) ? rows : 0;
  }
}

void GameData::FillShelfs(const std::vector<int>& roriv) { DealRoriv(roriv, /*isReserve=*/true); }

// The sequence is used up in order: front row, back row, and the remainder becomes the hidden
// pool. The gaps are drawn anew before each row, since `DealLine` reads them from `_spaceMap`.
void GameData::DealRoriv(const std::vector<int>& roriv, bool isReserve) {
  UpdateSpaceGoodMap(GetNormalShelfCount(), Puzzle.FrontSpace, /*isLink=*/false);
  int next = DealLine(roriv, 0, GoodData::FRONT_LINE, isReserve);
  UpdateSpaceGoodMap(GetNormalShelfCount(), ConfigManager::DEFAULT_SPACE_COUNT, /*isLink=*/true);
  next = DealLine(roriv, next, GoodData::BACK_LINE, isReserve);
  HiddenRorivPool = Lists::Tail(roriv, next);
}

// Returns the index of the first good not dealt. The index moves on only when a shelf takes the
// good, so a refused one goes to the next place. `firstSlotId` advances for open shelves only and
// thereby matches the numbering of `_spaceMap`.
int GameData::DealLine(const std::vector<int>& roriv, int next, int line, bool isReserve) {
  const int total = Lists::Size(roriv);
  int firstSlotId = 0;
  for (int shelf = 0; shelf < ShelfCount() && next < total; ++shelf) {
    if (IsSingleShelf(shelf) && FillGoodToShelf(shelf, line, roriv[next], SINGLE_SLOT)) ++next;
    if (!IsOpenShelf(shelf)) continue;
    // Holds back the last goods for single shelves that still need them. With 30 goods and 4
    // reserved, this shelf takes none beyond index 25.
    const int reserved = isReserve ? GetSingleShelfNeedCount() : 0;
    for (int slot = 0; slot < SHELF_SLOTS && next < total - reserved; ++slot) {
      if (!Lists::Contains(_spaceMap, firstSlotId + slot) && FillGoodToShelf(shelf, line, roriv[next], slot)) ++next;
    }
    DescDeep(shelf);
    firstSlotId += SHELF_SLOTS;
  }
  return next;
}

bool GameData::FillGoodToShelf(int shelfIndex, int shelfLine, int type, int pos) {
  // Only a single shelf can refuse, when it already holds as many goods as its depth allows.
  if (IsSingleShelf(shelfIndex) && GetSingleShelfCurCount(shelfIndex) >= GetCurShelfDeep(shelfIndex)) return false;
  GoodList& row = ShowRoriv[shelfIndex][shelfLine];
  row.push_back(std::make_shared<GoodData>(GoodData{.Type = type,
                                                    .ShelfIndex = shelfIndex,
                                                    .ShelfPos = pos < 0 ? Lists::Size(row) : pos,
                                                    .ShelfLine = shelfLine,
                                                    .IsSecret = SetIsSecret(type),
                                                    .IsGolden = SetIsGolden(type)}));
  return true;
}

// Draws the slots that stay empty, numbered through all shelves, so slot 1 of the third shelf is 7
// with three slots to a shelf. At most two slots of each shelf are candidates, so a larger
// `needCount` cannot be met in full. With `isLink`, at least one shelf gets two gaps.
void GameData::UpdateSpaceGoodMap(int shelfCount, int needCount, bool isLink) {
  _fillCount = 0;
  std::vector<int> candidates;
  for (int shelf = 0; shelf < shelfCount; ++shelf) {
    // One slot of each shelf is always filled.
    const int filled = _random.Below(SHELF_SLOTS);
    for (int slot = 0; slot < SHELF_SLOTS; ++slot) {
      if (slot != filled) candidates.push_back(SHELF_SLOTS * shelf + slot);
    }
  }
  _spaceMap = Lists::Head(_random.RandomSortList(candidates), needCount);
  if (!isLink || _spaceMap.size() < 2) return;

  const int first = _spaceMap[0];
  const auto isOnFirstShelf = [&](int slotId) { return slotId / SHELF_SLOTS == first / SHELF_SLOTS; };
  // The count includes the first gap itself, so 1 means that it is alone on its shelf. The second
  // gap then moves next to it: 7 gets 8, and 8, the last slot of its shelf, gets 7. That shelf
  // still keeps one good.
  if (std::ranges::count_if(_spaceMap, isOnFirstShelf) == 1) {
    _spaceMap[1] = first % SHELF_SLOTS == SHELF_SLOTS - 1 ? first - 1 : first + 1;
  }
}

void GameData::CleanUpGood() {
  for (const auto& rows : ShowRoriv) {
    for (const GoodList& row : rows) LayoutEaser::ClearUp3Roriv(row);
  }
  // A refresh keeps each good on its shelf here and only has its rows put in order. Open pairs and
  // joins belong to a normal layout.
  if (_isToolRefresh) return;
  LayoutEaser(*this).AddTwoSameOneSpaceShelf(OPEN_PAIR_SHELVES);
  CleanNearRoriv();
}

void GameData::CleanNearRoriv() { LayoutEaser(*this).JoinAcrossBorders(); }

// Gives a list position for a good of kind `type`, or -1 when the first two goods are of that kind
// and it could complete a set. A short row offers the place after its last good. A full row offers
// its odd good, so 5, 7, 5 gives 1 and keeps its pair, or else its third.
int GameData::GetMovedShelfPos(int index, int type, int line) const {
  const GoodList& row = ShowRoriv.at(index).at(line);
  if (row.size() <= 1) return Lists::Size(row);
  if (row[0]->Type == type && row[1]->Type == type) return -1;
  const int odd = LayoutEaser::HasSameTwoItem(row);
  return odd >= 0 ? odd : 2;
}

std::vector<int> GameData::GetUnfullShelfs() const {
  std::vector<int> shelves;
  for (int shelf = 0; shelf < ShelfCount(); ++shelf) {
    const GoodList& row = Front(shelf);
    // Two equal goods with a free slot are one move from a set, and another good would take that
    // slot.
    const bool isOpenPair = row.size() == 2 && IsSameTypeRoriv(row[0], row[1]);
    if (IsOpenShelf(shelf) && Lists::Size(row) < SHELF_SLOTS && !isOpenPair) shelves.push_back(shelf);
  }
  return shelves;
}
