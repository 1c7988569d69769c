#pragma once

#include <memory>
#include <vector>

/// One good: its kind, its place and its marks. The board and the good's view share it.
struct GoodData {
  static constexpr int FRONT_LINE = 0;
  static constexpr int BACK_LINE = 1;
  /// Marks the hint's placeholder for a good that is still in the hidden pool.
  static constexpr int HIDDEN_LINE = 2;

  /// The kind: a key of the table of goods.
  int Type = 0;
  int ShelfIndex = 0;
  /// The slot in its row, from the left.
  int ShelfPos = 0;
  int ShelfLine = FRONT_LINE;
  bool IsSecret = false;
  bool IsGolden = false;

  /// Takes over the place of `good`, its kind and marks, or both.
  void CopyRoriv(const GoodData& good, bool changeShelf, bool changeType) {
    if (changeType) {
      Type = good.Type;
      IsSecret = good.IsSecret;
      IsGolden = good.IsGolden;
    }
    if (changeShelf) {
      ShelfIndex = good.ShelfIndex;
      ShelfPos = good.ShelfPos;
      ShelfLine = good.ShelfLine;
    }
  }
};

using GoodPtr = std::shared_ptr<GoodData>;
using GoodList = std::vector<GoodPtr>;

/// One cleared set of three.
struct MatchData {
  int ShelfIndex = 0;
  int Type = 0;

  bool operator==(const MatchData&) const = default;
};
