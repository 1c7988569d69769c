#pragma once

#include "backend/data/InventoryKeys.h"

/// An item that a bonus link can grant.
struct BonusItem {
  /// What the server calls it.
  const char* Type;
  const char* InventoryKey;
  /// The name of its cell on the reward panel.
  const char* Cell;
};

inline constexpr BonusItem BONUS_ITEMS[] = {
    {"COINS", InventoryKeys::COIN, "Coin"},
    {"STAR", InventoryKeys::STAR, "Star"},
    {"REFRESH", InventoryKeys::REFRESH, "Refresh"},
    {"HINT", InventoryKeys::HINT, "Hint"},
    {"MORE_TIME", InventoryKeys::MORE_TIME, "MoreTime"},
    {"ROCKET", InventoryKeys::ROCKET, "Rocket"},
    {"CLOCK", InventoryKeys::CLOCK, "Clock"},
};
