// The counters, the reward pop-up, the lives dialogs, the shop and the store's dialogs.

#include "core/ScreenHelpers.h"
#include "drive/ScreenEntry.h"
#include "economy/RewardEarnWay.h"
#include "economy/counters/Hud.h"
#include "economy/rewards/RewardPanel.h"
#include "economy/store/BaseIapManager.h"
#include "economy/store/ShopProducts.h"
#include "economy/store/dialogs/PurchaseFailDialog.h"
#include "platform/desktop/standins/BillingSheet.h"

namespace drive {
namespace {

engine::ObjectRef Canvas() { return Utils::GetCurrentUiCanvas(); }

const ScreenEntry HUD("Hud", [](Driver&) { ShowTemplate(ResourceUtils::HUD); });
const ScreenEntry REWARD("RewardPanel", [](Driver&) {
  RewardPanel::ShowRewards(Managers::Iap->GetProductRewards(ShopProducts::MegaBundle), RewardEarnWay::Shop, false, false);
});
const ScreenEntry FAILURE("PurchaseFailDialog", [](Driver&) { PurchaseFailDialog::Show(Canvas()); });
const ScreenEntry SHEET("BillingSheet", [](Driver&) { platform::BillingSheet::Show(ShopProducts::BlackFriday, {}); });

}  // namespace
}  // namespace drive
