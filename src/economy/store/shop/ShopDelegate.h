/*
 * Leaves only the list open to subclasses. Limits, claims and templates are final, so
 * `MiniShopDelegate` shares them.
 */
#pragma once

#include "economy/store/shop/IShopDelegate.h"

/// The full shop.
class ShopDelegate : public IShopDelegate {
 public:
  std::vector<std::string> GetShopProducts() const override;
  bool IsLimitShowProduct(const std::string& id) const final;
  void ClaimFreeCoins(int amount) final;
  std::string GetProductResPath(const std::string& id) const final;
};
