#pragma once

#include <vector>

/// The index file of a list of levels.
struct PuzzlePkg {
  /// The file numbers of the levels, in the order of play.
  std::vector<int> classicIds;

  /// The file number at `index`. Past its end the list repeats from position `gapIndex`.
  int GetClassicId(int index, int gapIndex) const;
  bool IsOutOfClassic(int index) const { return index >= std::ssize(classicIds); }

  bool operator==(const PuzzlePkg&) const = default;
};
