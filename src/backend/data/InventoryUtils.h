#pragma once

#include <string>

#include "board/ToolType.h"
#include "economy/RewardType.h"

/// Converts between item keys, tools and kinds of reward.
class InventoryUtils {
 public:
  static std::string ToInventoryKey(ToolType toolType);
  /// Empty for a kind that is not counted in the inventory.
  static std::string ToInventoryKey(RewardType rewardType);
  /// Throws std::invalid_argument for an item that is no tool or booster.
  static ToolType ToToolType(const std::string& key);
};
