#pragma once

#include <string>

namespace PuzzleNS {

/// A pair of integers: (shelf, slot) or (kind, count).
struct IVec2 {
  int X = 0;
  int Y = 0;

  std::string ToString() const { return "(" + std::to_string(X) + "," + std::to_string(Y) + ")"; }
  bool operator==(const IVec2&) const = default;
};

}  // namespace PuzzleNS
