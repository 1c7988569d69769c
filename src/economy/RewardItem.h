#pragma once

#include <string>
#include <utility>

#include "economy/RewardType.h"

/// One line of a reward.
struct RewardItem {
  constexpr RewardItem() = default;
  constexpr RewardItem(RewardType type, int count) : Count(count), Type(type) {}

  /// Coins, lives or items; seconds for an unlimited kind.
  int Count = 0;
  RewardType Type;

  bool operator==(const RewardItem&) const = default;
};

/// One line of a bonus link's reward, named by its inventory key.
struct RewardInventory {
  RewardInventory(std::string type, int count) : Count(count), Type(std::move(type)) {}

  int Count;
  std::string Type;
};
