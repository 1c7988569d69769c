#pragma once

#include <span>

#include "level/play/LevelPart.h"

/// Keeps locked, sold-out and single shelves in step with play.
class ShelfVariants : public LevelPart {
 public:
  using LevelPart::LevelPart;

  /// Takes one stage off the first shelf that is still locked.
  engine::Task<> TryDescLockShelfStage();
  /// Shuts the shelves that the board has closed.
  void CheckSoldOut(bool isMatch);
  int GetCurSoldOutShelfCount() const { return static_cast<int>(ClosedShelves().size()); }
  void UpdateSingleShelf();

 private:
  std::span<const int> ClosedShelves() const;
};
