/*
 * Raises one event from two possible buttons, and skips whichever the template lacks. The base
 * hook is not called, so "BuyBtn" stays unwired.
 */
#include "economy/store/shop/ShopMoreOffersItem.h"

#include "engine/ui/Button.h"

using namespace engine;

ENGINE_COMPONENT(ShopMoreOffersItem);

void ShopMoreOffersItem::SetUpHook() {
  for (const Handle<Button>& button : {Find<Button>("MoreBtn"), Get<Button>()}) {
    if (button) button->OnClick.Add(this, &ShopMoreOffersItem::OnClickMoreBtn);
  }
}
