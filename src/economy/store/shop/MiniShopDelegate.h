#pragma once

#include "economy/store/shop/ShopDelegate.h"

/// The short list for a player who has run out of coins. Its last entry leads to the full shop.
class MiniShopDelegate : public ShopDelegate {
 public:
  std::vector<std::string> GetShopProducts() const override;
};
