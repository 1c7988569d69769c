#pragma once

#include <string>
#include <vector>

#include "economy/ProductType.h"
#include "economy/RewardItem.h"

/// One product of the catalogue. The empty record stands for an id that is not in it.
struct StoreProductInfo {
  std::string Id;
  /// The list price in US dollars.
  double Price = 0;
  ProductType Type = ProductType::Consumable;
  std::vector<RewardItem> Rewards;
};
