#pragma once

#include <string>
#include <vector>

/// Says what a shop lists.
class IShopDelegate {
 public:
  virtual ~IShopDelegate() = default;

  /// Ids of `ShopProducts`, from the top down.
  virtual std::vector<std::string> GetShopProducts() const = 0;
  /// Whether the entry must not be shown, or no longer.
  virtual bool IsLimitShowProduct(const std::string& id) const = 0;
  /// After a rewarded ad.
  virtual void ClaimFreeCoins(int amount) = 0;
  /// The key of the entry's template. Throws for an id that has none.
  virtual std::string GetProductResPath(const std::string& id) const = 0;
};
