#pragma once

#include <string>

#include "economy/store/IBillingClient.h"
#include "engine/base/Handle.h"

/// The store, through the native billing plug-in.
class BillingClientAndroid : public IBillingClient, public engine::Tracked {
 public:
  void Initialize() override;
  void LoadSkuDetails(const std::vector<StoreProductInfo>& products) override;
  std::string GetFormattedPrice(const std::string& productId) const override;
  std::string GetFormattedPriceWithRate(const std::string& productId, float rate) const override;
  double GetPriceAmount(const std::string& productId) const override;
  std::string GetCurrencyCode(const std::string& productId) const override;
  void Pay(const std::string& productId) override;
  void Restore() override;

 private:
  /// Does nothing for an empty token, or the one that the plug-in has.
  void PassToken(const std::string& token);

  std::string _passedToken;
};
