/*
 * Finds the file for a level index through a package index, which is read on first need and then
 * kept, and adjusts the record's set count where levels repeat. A moving-shelf level goes through
 * the classic steps first and then swaps in its own record.
 */
#include "board/catalogue/LevelCatalogue.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "board/Lists.h"
#include "board/format/LevelFile.h"

namespace {

constexpr int RULE_FIRST_INDEX = 0;
constexpr int RULE_COUNT = 2;
constexpr int RULE_HEADER_SIZE = 3;
// Sets for each shelf, picked by the index modulo 10: index 57 takes 6.2.
constexpr std::array BUILTIN_FACTORS{5.8F, 5.3F, 5.5F, 6.2F, 5.6F, 5.8F, 5.4F, 6.2F, 5.5F, 6.3F};
/// Keeps an absurd remote rule within what an integer holds. The board then refuses the level.
constexpr float SETS_LIMIT = 1e9F;

}  // namespace

template <typename Record>
Record LevelCatalogue::Read(const std::string& path) const {
  const std::optional<std::string> bytes = _read(path);
  if (!bytes) throw LevelError("Missing level file " + path);
  return LevelFile::Deserialize<Record>(*bytes);
}

PuzzleNS::Puzzle LevelCatalogue::Load(int index, const std::vector<int>& loopRule, int moveOrdinal) {
  // Must be loaded before `GetLoopFactor`, which reads `_pkg` unchecked.
  if (!_pkg) _pkg = Read<PuzzlePkg>("Puzzles/index");
  auto puzzle = Read<PuzzleNS::Puzzle>(fmt::format("Puzzles/p{0}", _pkg->GetClassicId(index, CLASSIC_LOOP_START)));
  if (const std::optional<float> factor = GetLoopFactor(index, loopRule)) {
    const float sets = *factor * static_cast<float>(puzzle.Shelfs.size());
    // The cast drops the fraction: a factor of 5.8 on 9 shelves gives 52.2, so 52 sets.
    puzzle.RorivTypes = static_cast<int>(std::clamp(sets, -SETS_LIMIT, SETS_LIMIT));
  }

  if (moveOrdinal >= 0) {
    const int classicTypes = puzzle.RorivTypes;
    if (!_pkgMove) _pkgMove = Read<PuzzlePkg>("PuzzlesMove/index");
    puzzle = Read<PuzzleNS::Puzzle>(fmt::format("PuzzlesMove/p{0}", _pkgMove->GetClassicId(moveOrdinal, 0)));
    // Once the moving-shelf list has run out, the count worked out for the classic level carries
    // over; before that the file's own count stays.
    if (_pkgMove->IsOutOfClassic(moveOrdinal)) puzzle.RorivTypes = classicTypes;
  }
  puzzle.Index = index;
  return puzzle;
}

bool LevelCatalogue::IsLoopRule(const std::vector<int>& values) {
  // The size test comes first, so the count can be read. It also makes a matching count at least
  // 1, which the modulo in `GetLoopFactor` needs.
  return Lists::Size(values) > RULE_HEADER_SIZE && Lists::Size(values) - RULE_HEADER_SIZE == values[RULE_COUNT];
}

std::optional<float> LevelCatalogue::GetLoopFactor(int index, const std::vector<int>& loopRule) const {
  // A remote rule wins from its first index on, even where the classic list has not run out.
  if (IsLoopRule(loopRule) && index >= loopRule[RULE_FIRST_INDEX]) {
    return static_cast<float>(loopRule[RULE_HEADER_SIZE + index % loopRule[RULE_COUNT]]) / 10.0F;
  }
  if (_pkg->IsOutOfClassic(index)) return BUILTIN_FACTORS[index % BUILTIN_FACTORS.size()];
  return std::nullopt;
}
