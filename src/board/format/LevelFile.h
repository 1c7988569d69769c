#pragma once

#include <string>
#include <string_view>

#include "board/format/IVec2.h"
#include "board/format/LevelError.h"
#include "board/format/Puzzle.h"
#include "board/format/PuzzlePkg.h"

/// The MessagePack form of a `Puzzle`, a `ShelfLayer`, an `IVec2` or a `PuzzlePkg`.
///
/// Reading skips unknown keys and surplus elements, and leaves missing ones at their defaults; a nil list is empty.
namespace LevelFile {

template <typename Record>
std::string Serialize(const Record& record);

/// Throws `LevelError` for malformed bytes, and for nil in place of a record.
template <typename Record>
Record Deserialize(std::string_view bytes);

}  // namespace LevelFile
