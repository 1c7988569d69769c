/*
 * Decides what the shop page lists, hides and loads. The page asks for the ids first, drops the
 * limited ones, and then loads a template for each that is left. So every id that a list returns
 * needs an entry in the template map, unless it is limited.
 */
#include "economy/store/shop/ShopDelegate.h"

#include <map>

#include "core/Managers.h"
#include "core/assets/ResourceUtils.h"
#include "economy/RewardEarnWay.h"
#include "economy/rewards/RewardPanel.h"
#include "economy/store/BaseIapManager.h"
#include "economy/store/ShopProducts.h"

std::vector<std::string> ShopDelegate::GetShopProducts() const {
  return {ShopProducts::FreeCoin,    ShopProducts::BeginBundle, ShopProducts::MasterBundle, ShopProducts::MegaBundle,
          ShopProducts::GiantBundle, ShopProducts::Coin100,     ShopProducts::Coin1000,     ShopProducts::Coin5000};
}

// Only these two can be limited, and only once they have been bought. Every other id may be bought
// again and stays in the list.
bool ShopDelegate::IsLimitShowProduct(const std::string& id) const {
  return (id == ShopProducts::NoAdBundle || id == ShopProducts::BeginBundle) && Managers::Iap->IsPurchased(id);
}

void ShopDelegate::ClaimFreeCoins(int amount) {
  RewardPanel::ShowRewards({{RewardType::Coin, amount}}, RewardEarnWay::ShopFreeCoin, true, true);
}

// The map is built on the first call and then kept. The three coin packs share one template, which
// `ShopCoinItem` tells apart by id.
std::string ShopDelegate::GetProductResPath(const std::string& id) const {
  static const std::map<std::string, ResourceUtils::Key> TEMPLATES{
      {ShopProducts::FreeCoin, ResourceUtils::SHOP_FREE_ITEM},
      {ShopProducts::NoAdBundle, ResourceUtils::SHOP_REMOVE_AD_ITEM},
      {ShopProducts::BeginBundle, ResourceUtils::SHOP_BEGIN_BUNDLE_ITEM},
      {ShopProducts::MasterBundle, ResourceUtils::SHOP_MASTER_BUNDLE_ITEM},
      {ShopProducts::MegaBundle, ResourceUtils::SHOP_MEGA_BUNDLE_ITEM},
      {ShopProducts::GiantBundle, ResourceUtils::SHOP_GIANT_BUNDLE_ITEM},
      {ShopProducts::Coin100, ResourceUtils::SHOP_COIN_ITEM},
      {ShopProducts::Coin1000, ResourceUtils::SHOP_COIN_ITEM},
      {ShopProducts::Coin5000, ResourceUtils::SHOP_COIN_ITEM},
      {ShopProducts::MoreOffers, ResourceUtils::SHOP_MORE_OFFER_ITEM},
  };
  // `at` throws `std::out_of_range` for an id that is not in the map.
  return TEMPLATES.at(id);
}
