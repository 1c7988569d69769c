#pragma once

#include <filesystem>
#include <vector>

#include "board/format/Puzzle.h"
#include "tools/levels/Arrangement.h"

namespace levels {

enum class LevelList { Classic, Moving };

/// Reads a table of levels, in the order of play. Throws, naming the line, when a level breaks a rule of the design.
std::vector<PuzzleNS::Puzzle> ReadLevelTable(const std::filesystem::path& file, LevelList list,
                                             const Arrangements& arrangements);

}  // namespace levels
