/*
 * Wraps a `ShopDialogContent` in a shell and forwards delegate and route to it. When the body ends
 * with the wish for more offers, the shell opens the full shop in its own safe area.
 */
#include "economy/store/shop/ShopDialog.h"

#include <utility>

#include "core/assets/AddressableUtils.h"
#include "economy/store/shop/ShopDialogContent.h"

using namespace engine;

ENGINE_COMPONENT(ShopDialog);

Task<Handle<ShopDialog>> ShopDialog::Show(ObjectRef parent, std::shared_ptr<IShopDelegate> shopDelegate,
                                          std::string route) {
  const auto dialog = co_await AddressableUtils::Open<ShopDialog>(PATH, parent);
  dialog->SetDelegate(std::move(shopDelegate));
  dialog->SetRoute(route);
  co_return dialog;
}

// Kept twice: the body pays with it, and `OnResult` hands it on to the full shop.
void ShopDialog::SetRoute(const std::string& route) { Body<ShopDialogContent>()->Route = _route = route; }

void ShopDialog::SetDelegate(std::shared_ptr<IShopDelegate> shopDelegate) {
  Body<ShopDialogContent>()->SetDelegate(std::move(shopDelegate));
}

Task<> ShopDialog::OnResult(int result) {
  // Comes from the mini shop's last entry. The wait lasts until the full shop has its result.
  if (result == ShopDialogContent::RESULT_MORE_OFFER)
    co_await ShopDialogContent::ShowMoreOffers(Find("SafeArea"), _route);
}
