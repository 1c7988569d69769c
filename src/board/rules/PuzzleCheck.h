#pragma once

#include "board/format/Puzzle.h"

/// Throws a `LevelError` that says why, unless the record can be laid out and played at that level index.
void CheckPlayable(const PuzzleNS::Puzzle& puzzle, int levelIndex);
