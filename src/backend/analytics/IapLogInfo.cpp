/*
 * Turns one purchase into the JSON parameters of an analytics event. Both getters share Describe,
 * so their results have the same keys and differ only in the amount and currency passed in.
 */
#include "backend/analytics/IapLogInfo.h"

#include <utility>

namespace {

const char* NameOf(ProductType type) {
  switch (type) {
    case ProductType::Consumable: return "Consumable";
    case ProductType::NonConsumable: return "NonConsumable";
    case ProductType::Subscription: return "Subscription";
  }
  // A type that no case matches is reported as an empty product_type.
  return "";
}

EventParams Describe(const IapLogInfo& info, double value, const std::string& currency) {
  return {{"iapEnv", info.IapEnv}, {"product", info.ProductId},
          {"route", info.Route},   {"product_type", NameOf(info.ProductType)},
          {"value", value},        {"currency", currency}};
}

}  // namespace

// The initialisers follow the order of the fields in the header, which is the order C++ uses; the
// parameters come in a different one.
IapLogInfo::IapLogInfo(double revenue, std::string currency, double usdPrice, std::string productId,
                       ::ProductType productType, std::string route, std::string iapEnv)
    : Revenue(revenue),
      UsdPrice(usdPrice),
      Currency(std::move(currency)),
      IapEnv(std::move(iapEnv)),
      ProductId(std::move(productId)),
      Route(std::move(route)),
      ProductType(productType) {}

EventParams IapLogInfo::GetCloudParam() const { return Describe(*this, UsdPrice, "USD"); }

EventParams IapLogInfo::GetRevenueParam() const { return Describe(*this, Revenue, Currency); }
