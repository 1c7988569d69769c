/*
 * Connects an item's optional button and price label to its id. A template may lack either, and
 * the item then goes without.
 */
#include "economy/store/shop/ShopItemBase.h"

#include "core/Managers.h"
#include "economy/store/BaseIapManager.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

using namespace engine;

ENGINE_COMPONENT(ShopItemBase);

void ShopItemBase::SetUpHook() {
  if (const auto buyBtn = Find<Button>("BuyBtn")) buyBtn->OnClick.Add(this, &ShopItemBase::OnClickBuyBtn);
}

// The base has no use for the delegate; it is there for subclasses such as `ShopFreeItem`.
void ShopItemBase::Init(const std::string& type, std::shared_ptr<IShopDelegate> /*shopDelegate*/) {
  Type = type;
  SetPrice(type);
}

void ShopItemBase::SetPrice(const std::string& type) {
  if (const auto price = Find<Text>("BuyBtn/Content/Price")) price->Content = Managers::Iap->GetProductPrice(type);
}
