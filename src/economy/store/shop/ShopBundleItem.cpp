/*
 * Adds to the base's price a name, looked up in the table "Products" under the product id, and the
 * reward cells.
 */
#include "economy/store/shop/ShopBundleItem.h"

#include "core/extensions/SceneObjectExtensions.h"
#include "economy/store/ProductContents.h"

ENGINE_COMPONENT(ShopBundleItem);

void ShopBundleItem::Init(const std::string& type, std::shared_ptr<IShopDelegate> shopDelegate) {
  ShopItemBase::Init(type, shopDelegate);
  SetLocalizedString(Find("Name"), "Products", type);
  Find<ProductContents>("Contents")->Show(type);
}
