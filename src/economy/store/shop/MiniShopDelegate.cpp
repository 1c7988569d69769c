/*
 * Offers the beginner bundle until it is limited and the mega bundle from then on, so the list
 * keeps five entries.
 */
#include "economy/store/shop/MiniShopDelegate.h"

#include "economy/store/ShopProducts.h"

std::vector<std::string> MiniShopDelegate::GetShopProducts() const {
  const char* bundle =
      IsLimitShowProduct(ShopProducts::BeginBundle) ? ShopProducts::MegaBundle : ShopProducts::BeginBundle;
  return {ShopProducts::FreeCoin, bundle, ShopProducts::GiantBundle, ShopProducts::Coin100, ShopProducts::MoreOffers};
}
