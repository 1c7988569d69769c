/*
 * Adds an analytics event and a decline button to the shared offer, which does the selling.
 */
#include "economy/store/dialogs/RemoveAdsDialogContent.h"

#include "backend/analytics/AnalyticsManager.h"
#include "core/Managers.h"
#include "core/assets/AddressableUtils.h"
#include "engine/ui/Button.h"

using namespace engine;

ENGINE_COMPONENT(RemoveAdsDialogContent);

Task<Handle<RemoveAdsDialogContent>> RemoveAdsDialogContent::Show(ObjectRef parent, std::string productId,
                                                                  std::string route) {
  const auto content = co_await AddressableUtils::Open<RemoveAdsDialogContent>(PATH, parent);
  content->Init(productId, route);
  co_return content;
}

// Both `Show` here and `RemoveAdsDialog::Show` come through this override, so the event is logged
// whether the body stands alone or in a shell.
void RemoveAdsDialogContent::Init(const std::string& id, const std::string& route) {
  RemoveAdsOffer::Init(id, route);
  Managers::Analytics->LogEvent("Noads_pop_show", {{"route", route}});
}

void RemoveAdsDialogContent::StartHook() {
  // The base hook wires "BuyBtn"; without this call the offer could only be declined.
  RemoveAdsOffer::StartHook();
  Find<Button>("DontBuyBtn")->OnClick.Add(this, &RemoveAdsDialogContent::OnDontBuyBtnClicked);
}
