// The board's win and fail tests, and its side of the tools and boosters.

#include <algorithm>

#include "board/GameData.h"
#include "board/Lists.h"

// Too few goods for a set end the game, and so do empty front rows, whatever the back rows hold.
bool GameData::IsGameDone() const { return LeftRoriv < MATCH_SIZE || IsShowRorivClear(); }

bool GameData::IsShowRorivClear() const {
  return std::ranges::all_of(ShowRoriv, [](const auto& rows) { return rows[GoodData::FRONT_LINE].empty(); });
}

// With one free slot, or two and nothing on the single shelves, the front rows must hold a full
// set of some type, or the result is NoMove. With three or more free slots the board has not
// failed.
FailReason GameData::IsNoMatch() const {
  const int space = GetFrontShelfSpace();
  if (space <= 0) return FailReason::NoSpace;
  // Two free slots are enough to bring a new good out of a single shelf.
  const bool isTight = space == 1 || (space == 2 && GetSingleShelfCurCount() == 0);
  return isTight && GetFrontTipType() < 0 ? FailReason::NoMove : FailReason::NotFail;
}

int GameData::GetFrontShelfSpace() const {
  int space = 0;
  for (int shelf = 0; shelf < ShelfCount(); ++shelf) {
    if (IsOpenShelf(shelf)) space += SHELF_SLOTS - Lists::Size(Front(shelf));
  }
  return space;
}

// Counts over the front rows of different shelves together, so the set may still need moves to
// bring it onto one shelf. Returns -1 without a full set.
int GameData::GetFrontTipType() const {
  const auto [type, count] = GetMaxType(GetLineRoriv(GoodData::FRONT_LINE));
  return count < MATCH_SIZE ? -1 : type;
}

// Returns the type in X and its count in Y, or -1 and 0 for an empty list. A tie goes to the type
// met first: 4, 7, 7, 4 gives 4 with count 2.
PuzzleNS::IVec2 GameData::GetMaxType(const GoodList& items) {
  PuzzleNS::IVec2 most{-1, 0};
  for (const GoodPtr& good : items) {
    const auto count = static_cast<int>(std::ranges::count(items, good->Type, &GoodData::Type));
    if (count > most.Y) most = {good->Type, count};
  }
  return most;
}

GoodList GameData::FindMatch() const {
  GoodList goods = GetLineRoriv(GoodData::FRONT_LINE);
  const int type = GetMaxType(goods).X;
  // Back goods are added after the type is chosen, so they never sway the choice and are used only
  // when the front has too few copies.
  Lists::Append(goods, GetLineRoriv(GoodData::BACK_LINE));
  std::erase_if(goods, [&](const GoodPtr& good) { return good->Type != type; });
  while (Lists::Size(goods) < MATCH_SIZE) {
    // Copies missing from the rows are filled in with new records marked HIDDEN_LINE. They stand
    // on no shelf; UseHint takes such a copy out of the pool instead.
    goods.push_back(std::make_shared<GoodData>(GoodData{.Type = type, .ShelfLine = GoodData::HIDDEN_LINE}));
  }
  return Lists::Head(goods, MATCH_SIZE);
}

GoodList GameData::UseHint() {
  // The later call to taken.front() needs at least one good from the rows, so empty front rows
  // must end the method here.
  if (IsShowRorivClear()) return {};
  GoodList taken;
  for (const GoodPtr& good : FindMatch()) {
    if (good->ShelfLine == GoodData::HIDDEN_LINE) {
      Lists::RemoveFirst(HiddenRorivPool, good->Type);
    } else {
      TakeFromRow(good, good->ShelfLine);
      taken.push_back(good);
    }
    --LeftRoriv;
  }
  MatchedTypes.push_back(taken.front()->Type);
  return taken;
}

// Takes one full set of each chosen type out of the hidden pool and leaves the shown goods alone.
// LeftRoriv can drop by a whole set because GetHiddenMatchedTypes offers only types with that many
// hidden copies.
std::vector<int> GameData::DescTypes(int typeCount) {
  std::vector<int> types = Lists::Head(GetHiddenMatchedTypes(), typeCount);
  for (const int type : types) {
    for (int copy = 0; copy < MATCH_SIZE; ++copy) Lists::RemoveFirst(HiddenRorivPool, type);
    RocketDescCount += MATCH_SIZE;
    LeftRoriv -= MATCH_SIZE;
    MatchedTypes.push_back(type);
  }
  return types;
}

std::vector<int> GameData::GetHiddenMatchedTypes() const {
  std::vector<int> types;
  for (const std::vector<int>& copies : Lists::GroupBy(HiddenRorivPool, std::identity{})) {
    const int type = copies.front();
    // Golden and secret types are kept out, so that DescTypes does not remove them unseen.
    const bool isSpecial = Lists::Contains(GoldenList, type) || Lists::Contains(SecretList, type);
    if (Lists::Size(copies) >= MATCH_SIZE && !isSpecial) types.push_back(type);
  }
  return types;
}

void GameData::ExchangeFronts() {
  const GoodList goods = _random.RandomSortList(GetShowRoriv());
  // Pairs the shuffled goods from both ends, so none is swapped twice. Of seven, 0 goes with 6, 1
  // with 5, 2 with 4, and 3 stays.
  for (std::size_t i = 0; i < goods.size() / 2; ++i) SwitchRorivPos(goods[i], goods[goods.size() - 1 - i]);
  CleanFrontRoriv(GoodData::FRONT_LINE);
  CleanFrontRoriv(GoodData::BACK_LINE);
}

void GameData::CleanFrontRoriv(int line) {
  for (int shelf = 0; shelf < ShelfCount(); ++shelf) CleanShelf(shelf, line);
}

// Makes at most one swap, to bring two equal goods together. If the row is 5, 8 and a later shelf
// has a 5 on the same line, the 8 changes places with it and the row becomes 5, 5.
void GameData::CleanShelf(int index, int line) {
  const GoodList& row = ShowRoriv[index][line];
  if (row.size() < 2 || IsSingleShelf(index)) return;
  for (int other = index + 1; other < ShelfCount(); ++other) {
    for (std::size_t entry = 0; entry < row.size(); ++entry) {
      const int twin = TryGetShelfType(row[entry]->Type, other, line);
      if (twin < 0) continue;
      // The last entry has no right neighbour, so its left one is given away; the size test above
      // ensures there is one.
      SwitchRorivPos(row[entry + 1 < row.size() ? entry + 1 : entry - 1], ShowRoriv[other][line][twin]);
      return;
    }
  }
}

// Returns the entry in the row's list, not the slot on the shelf, or -1.
int GameData::TryGetShelfType(int type, int index, int line) const {
  const GoodList& row = ShowRoriv[index][line];
  const auto found = std::ranges::find(row, type, &GoodData::Type);
  return found == row.end() ? -1 : static_cast<int>(found - row.begin());
}

void GameData::SwitchRorivPos(GoodPtr goodA, GoodPtr goodB) {
  // The rows are switched first, while both goods still carry their old positions; if that fails,
  // neither good changes.
  if (!goodA || !goodB || !SwitchRorivListPos(goodA, goodB)) return;
  const GoodData formerA = *goodA;
  goodA->CopyRoriv(*goodB, /*changeShelf=*/true, /*changeType=*/false);
  goodB->CopyRoriv(formerA, /*changeShelf=*/true, /*changeType=*/false);
}

bool GameData::SwitchRorivListPos(GoodPtr goodA, GoodPtr goodB) {
  // Both entries are looked up before either is written, so two goods of one row can be switched
  // too.
  const int entryA = TryGetGoodListPos(*goodA);
  const int entryB = TryGetGoodListPos(*goodB);
  if (entryA < 0 || entryB < 0) return false;
  ShowRoriv[goodA->ShelfIndex][goodA->ShelfLine][entryA] = goodB;
  ShowRoriv[goodB->ShelfIndex][goodB->ShelfLine][entryB] = goodA;
  return true;
}

// Exchanges the contents of the two records, types included, and leaves the row lists as they are.
// The copy of goodA is needed because goodA is overwritten first.
void GameData::SwitchTwoRoriv(const GoodPtr& goodA, const GoodPtr& goodB, bool changeShelf) {
  if (!goodA || !goodB) return;
  const GoodData formerA = *goodA;
  goodA->CopyRoriv(*goodB, changeShelf, /*changeType=*/true);
  goodB->CopyRoriv(formerA, changeShelf, /*changeType=*/true);
}
