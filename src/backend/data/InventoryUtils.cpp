/*
 * Looks up item keys, tools and reward kinds in one table, so a new tool needs a single row to
 * work in all three directions. Coins and lives are matched apart from it because they have no
 * tool.
 */
#include "backend/data/InventoryUtils.h"

#include <stdexcept>

#include "backend/data/InventoryKeys.h"

namespace {

constexpr struct {
  const char* Key;
  ToolType Tool;
  RewardType Reward;
} TOOLS[] = {
    {InventoryKeys::HINT, ToolType::Hint, RewardType::ToolHint},
    {InventoryKeys::MORE_TIME, ToolType::MoreTime, RewardType::ToolMoreTime},
    {InventoryKeys::REFRESH, ToolType::Refresh, RewardType::ToolRefresh},
    {InventoryKeys::ROCKET, ToolType::Rocket, RewardType::Rocket},
    {InventoryKeys::CLOCK, ToolType::Clock, RewardType::Clock},
};

}  // namespace

std::string InventoryUtils::ToInventoryKey(ToolType toolType) {
  for (const auto& tool : TOOLS) {
    if (tool.Tool == toolType) return tool.Key;
  }
  return "";
}

std::string InventoryUtils::ToInventoryKey(RewardType rewardType) {
  if (rewardType == RewardType::Coin) return InventoryKeys::COIN;
  if (rewardType == RewardType::Heart) return InventoryKeys::HEART;
  for (const auto& tool : TOOLS) {
    if (tool.Reward == rewardType) return tool.Key;
  }
  // InventoryManager's Add and Use refuse this empty key and return false.
  return "";
}

ToolType InventoryUtils::ToToolType(const std::string& key) {
  for (const auto& tool : TOOLS) {
    // The std::string operand makes this compare the text, not the pointers.
    if (tool.Key == key) return tool.Tool;
  }
  throw std::invalid_argument("No tool has the inventory key " + key);
}
