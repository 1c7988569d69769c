#pragma once

#include <memory>
#include <string>

#include "economy/store/shop/IShopDelegate.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

/// One entry of the shop's list, with its price on the optional child "BuyBtn".
class ShopItemBase : public engine::Component {
 public:
  /// With `Type`.
  engine::Event<std::string> OnClickBuyButton;
  /// The entry's id, and its place in the delegate's list.
  std::string Type;
  int Index = 0;

  virtual void Init(const std::string& type, std::shared_ptr<IShopDelegate> shopDelegate);

 protected:
  /// When the item is created.
  virtual void SetUpHook();
  virtual void OnClickBuyBtn() { OnClickBuyButton(Type); }

 private:
  void OnCreate() final { SetUpHook(); }
  void SetPrice(const std::string& type);
};
