#pragma once

#include "economy/store/shop/ShopItemBase.h"

/// A bundle in the shop: its name, and all that it holds.
class ShopBundleItem : public ShopItemBase {
 public:
  void Init(const std::string& type, std::shared_ptr<IShopDelegate> shopDelegate) override;
};
