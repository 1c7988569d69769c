/*
 * Shows a pack's coin total and, where one is bound for the product, a picture of its own.
 */
#include "economy/store/shop/ShopCoinItem.h"

#include "core/Managers.h"
#include "economy/store/BaseIapManager.h"
#include "engine/scene/Fields.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"

using namespace engine;

ENGINE_COMPONENT(ShopCoinItem);

void ShopCoinItem::Bind(Fields& fields) { fields("Pictures", _pictures); }

void ShopCoinItem::Init(const std::string& type, std::shared_ptr<IShopDelegate> shopDelegate) {
  ShopItemBase::Init(type, shopDelegate);
  // Sums all coin lines: two lines of 100 and 20 show "120". Rewards of other types are not
  // counted.
  int coins = 0;
  for (const RewardItem& line : Managers::Iap->GetProductRewards(type)) {
    if (line.Type == RewardType::Coin) coins += line.Count;
  }
  Find<Text>("Count")->Content = std::to_string(coins);
  // A product without an entry keeps the sprite that the template came with.
  if (_pictures.contains(type)) Find<Image>("Picture")->Sprite = _pictures.at(type);
}
