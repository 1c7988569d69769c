#pragma once

#include <string>
#include <vector>

#include "economy/store/StoreProductInfo.h"

/// The way to a store. Until it has delivered a product's details, its prices are empty or 0.
class IBillingClient {
 public:
  virtual ~IBillingClient() = default;

  virtual void Initialize() = 0;
  virtual void LoadSkuDetails(const std::vector<StoreProductInfo>& products) = 0;
  virtual std::string GetFormattedPrice(const std::string& productId) const = 0;
  virtual std::string GetFormattedPriceWithRate(const std::string& productId, float rate) const = 0;
  virtual double GetPriceAmount(const std::string& productId) const = 0;
  virtual std::string GetCurrencyCode(const std::string& productId) const = 0;
  /// These two answer by messages to the purchase manager.
  virtual void Pay(const std::string& productId) = 0;
  virtual void Restore() = 0;
};
