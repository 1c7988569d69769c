/*
 * Reads a table with one level to a line and gives each level the shelves of the arrangement it
 * names. ReadLevel checks a line by itself and fills the puzzle, CheckClassic adds the rules of
 * the classic list, and ReadLevelTable compares neighbours and looks at the length of the whole. A
 * broken rule throws, so the caller gets a complete table or none.
 */
#include "tools/levels/LevelTable.h"

#include <algorithm>

#include "board/ConfigManager.h"
#include "board/catalogue/LevelCatalogue.h"
#include "tools/levels/TextFile.h"

namespace levels {
namespace {

using PuzzleNS::Puzzle;
using PuzzleNS::ShelfLayer;

// The values are places in a line's words, so the last column plus one is also the number of words
// expected.
enum Column { NUMBER, ARRANGEMENT, SETS, SPACE, TIME };

constexpr int TIMED_LEVELS = 6;
constexpr int MAX_SECONDS = 3600;
constexpr int MAX_SETS = 200;
/// With less, a level can be stuck from the start.
constexpr int MIN_SPACE = 3;
/// One slot of every shelf is always filled.
constexpr int MAX_SPACE_PER_SHELF = 2;
/// On a sold-out level two shelves stay open, and any classic level may be sold out once the list repeats.
constexpr int MIN_COMMON_SHELVES = 3;
constexpr int FIRST_LEVEL_SHELVES = 4;
constexpr int TUTORIAL_SHELVES = 6;

// Neither single nor moving. This is stricter than the count of ordinary shelves in ReadLevel,
// which lets moving ones in.
bool IsCommon(const ShelfLayer& shelf) { return shelf.IsSingle == 0 && shelf.IsMove == 0; }

bool BeginsWithCommon(const Arrangement& shelves, int count) {
  return std::ssize(shelves) >= count && std::all_of(shelves.begin(), shelves.begin() + count, IsCommon);
}

void CheckClassic(const Line& line, const Puzzle& puzzle) {
  const Arrangement& shelves = puzzle.Shelfs;
  if (std::ranges::count_if(shelves, IsCommon) < MIN_COMMON_SHELVES) {
    throw line.Fault("a classic level needs three fixed, ordinary shelves");
  }
  // Taking the larger of the two numbers covers both demands: with three shelves it asks for four
  // and fails, with seven it asks that all seven be common.
  if (puzzle.Index == 0 && !BeginsWithCommon(shelves, std::max<int>(FIRST_LEVEL_SHELVES, std::ssize(shelves)))) {
    throw line.Fault("the first level needs four or more shelves, all fixed and ordinary");
  }
  const bool isTutorial =
      puzzle.Index == ConfigManager::GOLDEN_UNLOCK_LEVEL || puzzle.Index == ConfigManager::SECRET_UNLOCK_LEVEL;
  // Just the first six matter here, so single or moving shelves may follow them in the
  // arrangement.
  if (isTutorial && !BeginsWithCommon(shelves, TUTORIAL_SHELVES)) {
    throw line.Fault("this level's tutorial needs its first six shelves fixed and ordinary");
  }
}

Puzzle ReadLevel(const Line& line, int index, LevelList list, const Arrangements& arrangements) {
  const bool isTimed = list == LevelList::Classic && index < TIMED_LEVELS;
  // A timed level has five words and any other four, so a time that is missing or out of place is
  // found before any word is read.
  if (std::ssize(line.Words) != (isTimed ? TIME : SPACE) + 1) {
    throw line.Fault("expected number, arrangement, sets and space, and on the first six levels time");
  }
  // The range holds a single value: the fourth line must say 4. A line that was dropped, doubled
  // or moved is noticed at once.
  line.Number(line.Words[NUMBER], "the number", index + 1, index + 1);
  const auto arrangement = arrangements.find(line.Words[ARRANGEMENT]);
  if (arrangement == arrangements.end()) throw line.Fault("there is no such arrangement");

  Puzzle puzzle{.Index = index, .BackSpace = ConfigManager::DEFAULT_SPACE_COUNT, .Shelfs = arrangement->second};
  const auto ordinary = static_cast<int>(std::ranges::count(puzzle.Shelfs, 0, &ShelfLayer::IsSingle));
  // Also keeps the range for space below from being empty: two shelves allow up to 4, but one
  // would allow 2, less than the minimum of 3.
  if (ordinary < 2) throw line.Fault("a level needs two ordinary shelves");
  puzzle.RorivTypes = line.Number(line.Words[SETS], "sets", 1, MAX_SETS);
  // A set is three of a kind, so 12 sets make 36 pieces.
  puzzle.RorivCount = 3 * puzzle.RorivTypes;
  puzzle.FrontSpace = line.Number(line.Words[SPACE], "space", MIN_SPACE, MAX_SPACE_PER_SHELF * ordinary);
  if (isTimed) puzzle.Time = line.Number(line.Words[TIME], "time", 1, MAX_SECONDS);
  if (list == LevelList::Classic) CheckClassic(line, puzzle);
  return puzzle;
}

}  // namespace

std::vector<Puzzle> ReadLevelTable(const std::filesystem::path& file, LevelList list,
                                   const Arrangements& arrangements) {
  std::vector<Puzzle> puzzles;
  for (const Line& line : ReadLines(file)) {
    // The number of levels read so far is the index of this one, counted from 0.
    Puzzle puzzle = ReadLevel(line, std::ssize(puzzles), list, arrangements);
    // Compares the shelves and not the names, so two drawings that come out alike count as the
    // same.
    if (!puzzles.empty() && puzzles.back().Shelfs == puzzle.Shelfs) {
      throw line.Fault("the level before has the same arrangement");
    }
    puzzles.push_back(std::move(puzzle));
  }
  // Classic levels before the loop's start are not repeated, so at least one must come after them.
  // For another list this is 0, and just an empty file fails.
  const int playedOnce = list == LevelList::Classic ? LevelCatalogue::CLASSIC_LOOP_START : 0;
  if (std::ssize(puzzles) <= playedOnce) throw std::runtime_error(file.string() + ": too few levels to repeat");
  return puzzles;
}

}  // namespace levels
