#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/format/Puzzle.h"
#include "board/format/PuzzlePkg.h"

/// Turns a level index into a level record, from the classic list and the list of moving-shelf levels.
class LevelCatalogue {
 public:
  /// Gives the bytes of a file by its path, or nothing.
  using FileReader = std::function<std::optional<std::string>(const std::string& path)>;

  /// Past its end, the classic list repeats from this position.
  static constexpr int CLASSIC_LOOP_START = 32;

  explicit LevelCatalogue(FileReader read) : _read(std::move(read)) {}

  /// `loopRule` is [first index, version, count, tenths of a set for each shelf...]; any other list is no rule.
  /// `moveOrdinal` says which moving-shelf level this is, or is -1. Throws `LevelError`.
  PuzzleNS::Puzzle Load(int index, const std::vector<int>& loopRule, int moveOrdinal);

  static bool IsLoopRule(const std::vector<int>& values);

 private:
  template <typename Record>
  Record Read(const std::string& path) const;
  /// The sets for each shelf that replace the file's own count, if any do.
  std::optional<float> GetLoopFactor(int index, const std::vector<int>& loopRule) const;

  FileReader _read;
  std::optional<PuzzlePkg> _pkg;
  std::optional<PuzzlePkg> _pkgMove;
};
