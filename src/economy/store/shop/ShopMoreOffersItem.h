#pragma once

#include "economy/store/shop/ShopItemBase.h"

/// The mini shop's last entry, which leads to the full shop. Its child "MoreBtn" and its own button both do.
class ShopMoreOffersItem : public ShopItemBase {
 public:
  /// With `Type`.
  engine::Event<std::string> OnClickMoreButton;

  void Init(const std::string& type, std::shared_ptr<IShopDelegate> /*shopDelegate*/) override { Type = type; }

 private:
  void SetUpHook() override;
  void OnClickMoreBtn() const { OnClickMoreButton(Type); }
};
