#pragma once

#include <string>

#include "backend/analytics/EventParams.h"
#include "economy/ProductType.h"

/// One purchase, as the analytics describe it.
struct IapLogInfo {
  IapLogInfo(double revenue, std::string currency, double usdPrice, std::string productId, ::ProductType productType,
             std::string route, std::string iapEnv);

  /// The parameters with the catalogue price in USD.
  EventParams GetCloudParam() const;
  /// The parameters with the price that the buyer paid.
  EventParams GetRevenueParam() const;

  /// The price in the buyer's `Currency`.
  double Revenue;
  double UsdPrice;
  std::string Currency;
  /// "PROD" for a real purchase.
  std::string IapEnv;
  std::string ProductId;
  /// The screen that started the purchase.
  std::string Route;
  ::ProductType ProductType;
};
