#pragma once

#include "economy/store/shop/ShopItemBase.h"

namespace ShopUI {

/// The shop's ad placements.
struct AdUnit {
  static constexpr const char* ShopFreeCoin = "ShopFreeCoin";
};

}  // namespace ShopUI

/// The shop's coins for a rewarded ad.
class ShopFreeItem : public ShopItemBase {
 public:
  int CoinAmount = 50;

  void Init(const std::string& type, std::shared_ptr<IShopDelegate> shopDelegate) override;

 private:
  void Bind(engine::Fields& fields) override;
  void OnClickBuyBtn() override;

  std::shared_ptr<IShopDelegate> _delegate;
};
