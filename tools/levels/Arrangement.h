#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "board/format/Puzzle.h"

namespace levels {

/// The shelves of a level, placed in the world so that what the player sees of them is centred on the origin.
using Arrangement = std::vector<PuzzleNS::ShelfLayer>;
using Arrangements = std::map<std::string, Arrangement>;

/// Reads the drawings of a file, by name. Throws, naming the line, when one breaks a rule.
Arrangements ReadArrangements(const std::filesystem::path& file);

}  // namespace levels
