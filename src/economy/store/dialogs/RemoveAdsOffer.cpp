/*
 * Fills the offer from the catalogue, starts the payment on a click and follows it through the
 * purchase manager's two events. `Init` has to run before a click, since the payment uses the
 * product and route that it stores. The loading overlay goes up with the click and comes down by
 * whichever path ends the purchase.
 */
#include "economy/store/dialogs/RemoveAdsOffer.h"

#include "Tovu/overlays/BriskoLoading.h"
#include "core/Managers.h"
#include "economy/store/BaseIapManager.h"
#include "economy/store/ProductContents.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace {

// In seconds, counted from the successful purchase.
constexpr float CLOSE_DELAY = 2.5f;

}  // namespace

void RemoveAdsOffer::Init(const std::string& id, const std::string& route) {
  _productId = id;
  _route = route;
  Find<Text>("BuyBtn/Content/Tovu_Text")->Content = Managers::Iap->GetProductPrice(id);
  Find<ProductContents>("Contents")->Show(id);
  Managers::Iap->OnIAPShowing(route);
}

void RemoveAdsOffer::StartHook() {
  DialogContent::StartHook();
  Find<Button>("BuyBtn")->OnClick.Add(this, &RemoveAdsOffer::OnBuyBtnClicked);
}

void RemoveAdsOffer::OnEnable() {
  Managers::Iap->OnPurchaseFinished.Add(this, &RemoveAdsOffer::OnPurchaseFinished);
  Managers::Iap->OnPurchaseDropped.Add(this, &RemoveAdsOffer::OnPurchaseDropped);
}

void RemoveAdsOffer::OnDisable() {
  // The manager may already be gone when this runs, and its events with it.
  if (!Managers::Iap) return;
  Managers::Iap->OnPurchaseFinished.Remove(this);
  Managers::Iap->OnPurchaseDropped.Remove(this);
}

void RemoveAdsOffer::OnBuyBtnClicked() {
  BriskoLoading::Show(Object()->Parent());
  // When `Pay` returns false the overlay goes at once. Otherwise it stays until one of the two
  // events.
  if (!Managers::Iap->Pay(_productId, _route)) BriskoLoading::Dismiss();
}

Task<> RemoveAdsOffer::OnPurchaseFinished(std::string product, bool isSuccess) {
  // The event tells of other products too, and those must not close this offer.
  if (product != _productId) co_return;
  BriskoLoading::Dismiss();
  // After a failure the offer stays open, so the player can try again.
  if (!isSuccess) co_return;
  co_await Seconds(CLOSE_DELAY);
  Dismiss(RESULT_CLOSE);
}

void RemoveAdsOffer::OnPurchaseDropped(const std::string& product) {
  // An empty id names no product, so it is taken to concern this offer as well.
  if (product.empty() || product == _productId) BriskoLoading::Dismiss();
}
