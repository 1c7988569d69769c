/*
 * Pays out coins for an ad that was watched, through the delegate and without the purchase
 * manager.
 */
#include "economy/store/shop/ShopFreeItem.h"

#include <utility>

#include "ads/AdManager.h"
#include "core/Managers.h"
#include "engine/scene/Fields.h"
#include "engine/text/Text.h"

using namespace engine;

ENGINE_COMPONENT(ShopFreeItem);

void ShopFreeItem::Bind(Fields& fields) { fields("CoinAmount", CoinAmount); }

void ShopFreeItem::Init(const std::string& type, std::shared_ptr<IShopDelegate> shopDelegate) {
  // Does not call the base's `Init`, since this entry has no price to look up.
  Type = type;
  Find<Text>("Count")->Content = std::to_string(CoinAmount);
  _delegate = std::move(shopDelegate);
}

// Replaces the base's handler, so `OnClickBuyButton` is not raised and the page starts no payment.
void ShopFreeItem::OnClickBuyBtn() {
  Managers::Ads->ShowRewardVideo(ShopUI::AdUnit::ShopFreeCoin, this, [this](bool isWatched) {
    if (isWatched) _delegate->ClaimFreeCoins(CoinAmount);
  });
}
