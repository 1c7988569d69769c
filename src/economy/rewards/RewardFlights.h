#pragma once

#include "engine/base/Handle.h"
#include "engine/tasks/Task.h"

class RewardCell;

/// The ways in which a collected cell leaves the reward pop-up. Each hides the cell, at once or at its end.
class RewardFlights {
 public:
  using CellRef = engine::Handle<RewardCell>;

  /// Swells and vanishes in place.
  static void PlayDismissAnimation(CellRef cell);
  static engine::Task<> PlayCoinAnimationAsync(CellRef cell);
  static engine::Task<> PlayHeartAnimationAsync(CellRef cell);
  /// Jumps into the home page's play button. In any other scene it shrinks where it stands.
  static void PlayToolAnimationAsync(CellRef cell);
};
