/*
 * Builds a level's board from its puzzle, then answers questions about shelves and goods. `Create`
 * picks the class and calls `InitPuzzle`, which checks the puzzle, changes its number of sets,
 * sets the clock and deals. That order matters, since the clock is computed from the adjusted
 * number of sets and from the difficulty. The queries after it read `ShowRoriv` and the shelf
 * lists and change nothing, so they follow each move at once.
 */
#include "board/GameData.h"

#include <algorithm>
#include <numeric>

#include "board/ConfigManager.h"
#include "board/GameDataSoldOut.h"
#include "board/LevelSchedule.h"
#include "board/Lists.h"
#include "board/rules/PuzzleCheck.h"

namespace {

/// The first levels take their time from their files.
constexpr int FIXED_TIME_LEVELS = 6;
/// Seconds for each good, on top of the player's own rate.
constexpr float STREAK_START_BONUS = 0.3F;
constexpr float DIFFICULT_PENALTY = -0.1F;

const PuzzleAdjustInfo* FindAdjustment(const BoardContext& context) {
  if (!context.IsAdjustOpen) return nullptr;
  const auto& rows = context.Config->PuzzleAdjustConfig;
  // The table is keyed by level number, hence the one added to the index. The result points into
  // the config's own vector, so it must not outlive a reload of that table.
  const auto row = std::ranges::find(rows, context.LevelIndex + 1, &PuzzleAdjustInfo::Key);
  return row == rows.end() ? nullptr : &*row;
}

}  // namespace

std::shared_ptr<GameData> GameData::Create(PuzzleNS::Puzzle puzzle, const BoardContext& context) {
  auto board = context.IsSoldOut ? std::make_shared<GameDataSoldOut>(context) : std::make_shared<GameData>(context);
  // Called on the finished object, so that the virtual call reaches the sold-out override.
  board->InitPuzzle(std::move(puzzle));
  return board;
}

void GameData::InitPuzzle(PuzzleNS::Puzzle puzzle) {
  CheckPlayable(puzzle, _context.LevelIndex);
  Puzzle = std::move(puzzle);
  const PuzzleAdjustInfo* adjustment = FindAdjustment(_context);
  // `Count` is in goods and the puzzle counts sets, so the division drops a remainder: 7 extra
  // goods add 2 sets.
  if (adjustment) Puzzle.RorivTypes += adjustment->Count / MATCH_SIZE;
  IsDifficult = LevelSchedule::Difficulty(_context.LevelIndex + 1) != DifficultLevel::Normal;
  InitLeftTime(adjustment);
  FillRorivToShelf();
}

void GameData::InitLeftTime(const PuzzleAdjustInfo* info) {
  // Indexes 0 to 5 leave here, so neither the player's rate nor an adjustment's seconds touch
  // their clock.
  if (_context.LevelIndex < FIXED_TIME_LEVELS) {
    LeftTime = TotalTime = Puzzle.Time;
    return;
  }
  const float streakBonus = _context.StreakState == 0 || _context.StreakState == 1 ? STREAK_START_BONUS : 0.0F;
  const float difficulty = IsDifficult ? DIFFICULT_PENALTY : 0.0F;
  const float rate = static_cast<float>(_context.PuzzleTimeRate) / 10.0F;
  // Seconds per good times the number of goods. A rate of 25 on a normal level without the streak
  // bonus gives 2.5 seconds, so 20 sets get 150. The cast below drops any fraction.
  const float seconds = (streakBonus + (difficulty + rate)) * static_cast<float>(Puzzle.RorivTypes) * MATCH_SIZE;
  LeftTime = TotalTime = static_cast<int>(seconds) + (info ? info->Time : 0);
  LastMatchTime = _context.UnixTime;
}

GoodList GameData::GetShowRoriv() const {
  GoodList goods;
  for (const auto& rows : ShowRoriv) {
    for (const GoodList& row : rows) Lists::Append(goods, row);
  }
  return goods;
}

GoodList GameData::GetLineRoriv(int line) const {
  GoodList goods;
  for (const auto& rows : ShowRoriv) Lists::Append(goods, rows.at(line));
  return goods;
}

bool GameData::IsSingleShelf(int shelfIndex) const { return Lists::Contains(SingleList, shelfIndex); }

bool GameData::IsMoveShelf(int index) const { return Lists::Contains(MoveList, index); }

bool GameData::IsLockShelf(int index) const { return Lists::Contains(LockList, index); }

int GameData::GetNormalShelfCount() const { return ShelfCount() - Lists::Size(SingleList); }

int GameData::GetLockShelfCount() const {
  constexpr auto& INTERVALS = ConfigManager::LOCK_SHELF_INTERVAL;
  const int levelsIn = _context.LevelIndex + 1 - ConfigManager::LOCK_SHELF_BEGIN_LEVEL;
  if (levelsIn < 0) return 0;
  // The sum starts at the number of intervals because each one is followed by a locked level: 3 +
  // 5 + 4 + 3 makes a cycle of 15.
  int position = levelsIn % std::accumulate(INTERVALS.begin(), INTERVALS.end(), Lists::Size(INTERVALS));
  for (const int interval : INTERVALS) {
    // Only a position that lands exactly on 0 locks, and once there it stays. Positions 0, 4 and
    // 10 do, so levels 200, 204, 210 and then 215 have locks.
    if (position > 0) position -= interval + 1;
  }
  if (position != 0) return 0;
  return ShelfCount() > ConfigManager::LOCK_SHELF_COUNT_MIDDLE ? ConfigManager::LOCK_SHELF_COUNT_2
                                                               : ConfigManager::LOCK_SHELF_COUNT_1;
}

// The first level is not dealt, so its shelves have no depth entries.
int GameData::GetCurShelfDeep(int index) const { return ShelfCurDeep.empty() ? 0 : ShelfCurDeep.at(index); }

void GameData::DescDeep(int shelfIndex) {
  if (!ShelfCurDeep.empty()) --ShelfCurDeep.at(shelfIndex);
}

int GameData::GetSingleShelfCurCount(int index) const { return Lists::Size(Front(index)) + Lists::Size(Back(index)); }

int GameData::GetSingleShelfCurCount() const {
  int count = 0;
  // Front rows only, unlike the overload for one shelf, which adds the back row.
  for (const int shelf : SingleList) count += Lists::Size(Front(shelf));
  return count;
}

int GameData::GetSingleShelfNeedCount() const {
  int count = 0;
  // A single shelf's depth includes the goods it already shows, so a depth of 6 with one good in
  // each row leaves 4 to come.
  for (const int shelf : SingleList) count += GetCurShelfDeep(shelf) - GetSingleShelfCurCount(shelf);
  return count;
}

GoodPtr GameData::TryGetGoodData(int shelfIndex, int line, int pos) const {
  const GoodList& row = ShowRoriv.at(shelfIndex).at(line);
  // A row is in order of arrival, so a slot number is no index into it and has to be searched for.
  const auto found = std::ranges::find(row, pos, &GoodData::ShelfPos);
  return found == row.end() ? nullptr : *found;
}

int GameData::TryGetGoodListPos(const GoodData& good) const {
  // Looks up whichever good now stands in that slot, so the argument may be a copy or a good that
  // has since been replaced.
  return Lists::IndexOf(ShowRoriv.at(good.ShelfIndex).at(good.ShelfLine),
                        TryGetGoodData(good.ShelfIndex, good.ShelfLine, good.ShelfPos));
}

std::map<int, GoodPtr> GameData::GetGoodDataMapInShelfLine(int shelfIndex, int line) const {
  std::map<int, GoodPtr> bySlot;
  for (const GoodPtr& good : ShowRoriv.at(shelfIndex).at(line)) bySlot[good->ShelfPos] = good;
  return bySlot;
}

bool GameData::IsSameTypeRoriv(const GoodPtr& goodA, const GoodPtr& goodB) {
  // Two empty slots do not count as equal.
  return goodA && goodB && goodA->Type == goodB->Type;
}
