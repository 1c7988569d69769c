/*
 * Turns away a level record whose numbers are out of range or whose shelves are too few. The
 * checks run from the whole record down to the single shelf and stop at the first fault. Each
 * helper returns a fixed text for the fault, or null when it finds none, and CheckPlayable turns
 * that text into an exception.
 */
#include "board/rules/PuzzleCheck.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "board/ConfigManager.h"
#include "board/GameData.h"
#include "board/Lists.h"
#include "board/format/LevelError.h"

namespace {

/// With fewer, a back row holds nothing once its empty slots are taken off.
constexpr int MIN_ORDINARY_SHELVES = 2;
constexpr int FIRST_LEVEL_SHELVES = 4;
constexpr int TUTORIAL_SHELVES = 6;
/// Far beyond any real level, and low enough that a damaged file costs neither time nor memory.
constexpr int MAX_SHELVES = 200;
constexpr int MAX_COUNT = 2000;

// Both ends are allowed: 0 and 2000 pass, -1 and 2001 do not.
bool IsCount(int value) { return value >= 0 && value <= MAX_COUNT; }

const char* FindShelfFault(const PuzzleNS::ShelfLayer& shelf) {
  if (shelf.Width < 1 || shelf.Width > GameData::MAX_SHELF_WIDTH) return "a shelf's width is out of range";
  // The depth is checked only on a single shelf; an ordinary one may carry any value there.
  if (shelf.IsSingle < 0 || (shelf.IsSingle > 0 && !IsCount(shelf.SingleDepth))) return "a single shelf is malformed";
  // One test covers all three coordinates, since an infinity or a NaN in any of them makes the sum
  // non-finite.
  if (!std::isfinite(shelf.Pos.x + shelf.Pos.y + shelf.Pos.z)) return "a shelf stands nowhere";
  return nullptr;
}

const char* FindFault(const PuzzleNS::Puzzle& puzzle, int levelIndex) {
  const int shelves = Lists::Size(puzzle.Shelfs);
  const bool isTutorial =
      levelIndex == ConfigManager::GOLDEN_UNLOCK_LEVEL || levelIndex == ConfigManager::SECRET_UNLOCK_LEVEL;
  // Comes before the checks that walk through the shelves, so an oversized list is refused at
  // once.
  if (shelves > MAX_SHELVES) return "it has too many shelves";
  if (std::ranges::count(puzzle.Shelfs, 0, &PuzzleNS::ShelfLayer::IsSingle) < MIN_ORDINARY_SHELVES) {
    return "it has fewer than two ordinary shelves";
  }
  if ((puzzle.Index == 0 && shelves < FIRST_LEVEL_SHELVES) || (isTutorial && shelves < TUTORIAL_SHELVES)) {
    return "it has too few shelves for its tutorial";
  }
  if (!IsCount(puzzle.RorivTypes)) return "its number of sets is out of range";
  if (!IsCount(puzzle.FrontSpace)) return "its number of empty slots is out of range";
  for (const PuzzleNS::ShelfLayer& shelf : puzzle.Shelfs) {
    if (const char* fault = FindShelfFault(shelf)) return fault;
  }
  return nullptr;
}

}  // namespace

void CheckPlayable(const PuzzleNS::Puzzle& puzzle, int levelIndex) {
  // The message counts levels from 1, so index 4 is reported as level 5.
  if (const char* fault = FindFault(puzzle, levelIndex)) {
    throw LevelError(fmt::format("Level {} cannot be played: {}", levelIndex + 1, fault));
  }
}
