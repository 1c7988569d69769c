/*
 * Adds to the board the closing of ordinary shelves whose front stays empty. `InitPuzzle` works
 * out how many may close before the base class deals, `CheckFrontEmpty` closes them during play,
 * and the other overrides keep closed shelves out of drops, deals and counts through
 * `SoldOutOverList`.
 */
#include "board/GameDataSoldOut.h"

#include <array>

#include "board/ConfigManager.h"
#include "board/Lists.h"

namespace {

/// The sets of the first two sold-out levels, whatever their files say.
constexpr std::array INTRODUCTION_TYPES{20, 34};
constexpr int SHELVES_LEFT_OPEN = 2;

}  // namespace

void GameDataSoldOut::InitPuzzle(PuzzleNS::Puzzle puzzle) {
  const int ordinal = Lists::IndexOf(ConfigManager::SOLD_OUT_LEVEL_LIST_1, Context().LevelIndex + 1);
  // Level 19 gets 20 sets and level 20 gets 34. This precedes the base call, so an adjustment
  // still adds to these numbers and the clock follows them.
  if (ordinal >= 0 && ordinal < Lists::Size(INTRODUCTION_TYPES)) puzzle.RorivTypes = INTRODUCTION_TYPES[ordinal];

  // With 12 shelves, 2 of them single and 1 other moving, 12 - 2 - 3 leaves 7 that may close.
  _curLevelSoldOutShelfCount = Lists::Size(puzzle.Shelfs) - SHELVES_LEFT_OPEN;
  for (const PuzzleNS::ShelfLayer& shelf : puzzle.Shelfs) {
    if (shelf.IsSingle > 0) --_curLevelSoldOutShelfCount;
    if (shelf.IsMove > 0) --_curLevelSoldOutShelfCount;
  }
  GameData::InitPuzzle(std::move(puzzle));
}

bool GameDataSoldOut::IsSoldOut(int shelfIndex) const { return Lists::Contains(SoldOutOverList, shelfIndex); }

bool GameDataSoldOut::IsOpenShelf(int index) const { return GameData::IsOpenShelf(index) && !IsSoldOut(index); }

int GameDataSoldOut::GetNormalShelfCount() const {
  return GameData::GetNormalShelfCount() - Lists::Size(SoldOutOverList);
}

std::vector<int> GameDataSoldOut::CheckFrontEmpty(int shelfIndex) {
  // The base class goes first, so a shelf that still has goods behind its front is refilled rather
  // than closed. The returned list names only the shelves it handled, not those closed below.
  std::vector<int> moved = GameData::CheckFrontEmpty(shelfIndex);
  for (int shelf = 0; shelf < ShelfCount(); ++shelf) {
    if (shelfIndex != ALL_SHELVES && shelf != shelfIndex) continue;
    if (!Front(shelf).empty() || !IsCommonShelf(shelf) || IsSoldOut(shelf)) continue;
    // Asked again for each shelf, since one pass over all shelves may close several.
    if (ClosingsLeft() > 0) SetSoldOut(shelf);
  }
  return moved;
}

int GameDataSoldOut::GetMovedShelfPos(int index, int type, int line) const {
  return IsSoldOut(index) ? -1 : GameData::GetMovedShelfPos(index, type, line);
}

void GameDataSoldOut::FillShelfs(const std::vector<int>& roriv) { DealRoriv(roriv, /*isReserve=*/false); }
