#pragma once

#include <map>

#include "economy/store/shop/ShopItemBase.h"
#include "engine/render/Sprite.h"

/// A pack of coins in the shop.
class ShopCoinItem : public ShopItemBase {
 public:
  void Init(const std::string& type, std::shared_ptr<IShopDelegate> shopDelegate) override;

 private:
  void Bind(engine::Fields& fields) override;

  /// By product, for those that do not keep the template's.
  std::map<std::string, engine::SpriteRef> _pictures;
};
