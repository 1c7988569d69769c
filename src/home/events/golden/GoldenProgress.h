#pragma once

#include <vector>

#include "economy/RewardItem.h"

/// What one step of the golden event takes, and what it pays.
struct GoldenRewardInfo {
  int Target = 0;
  RewardItem Reward;
};

/// Where the player stands in the golden event's cycle of four steps.
struct GoldenProgress {
  static constexpr int GOLDEN_COIN_COUNT = 5;

  static GoldenProgress Load();
  /// Throws for an index that is no step.
  static RewardType GetRewardTypeByIndex(int goldenRewardIndex);

  void Store() const;
  /// That of the present step.
  GoldenRewardInfo GetRewardInfo() const;
  /// Moves what is pending onto the bar, and gives the rewards of the steps that this completes, in nine lines at most.
  std::vector<RewardItem> CalculateCurRewards();

  /// Golden goods won in levels and not yet shown.
  int Pending = 0;
  /// Those on the bar, towards the present step.
  int Count = 0;
  int Step = 0;
  /// The first round's targets are lower.
  bool IsFirstRound = true;
};
