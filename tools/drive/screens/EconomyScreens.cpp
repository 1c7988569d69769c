// The reward pop-up, the lives dialogs, the shop and the store's dialogs.

#include "Tovu/panels/Dialog.h"
#include "core/ScreenHelpers.h"
#include "drive/ScreenEntry.h"
#include "economy/RewardEarnWay.h"
#include "economy/lives/BaseHeartManager.h"
#include "economy/lives/dialogs/HeartBankDialog.h"
#include "economy/lives/dialogs/MoreHeartDialog.h"
#include "economy/rewards/RewardPanel.h"
#include "economy/store/BaseIapManager.h"
#include "economy/store/ShopProducts.h"
#include "economy/store/dialogs/HomeRemoveAdsDialogContent.h"
#include "economy/store/dialogs/PurchaseFailDialog.h"
#include "economy/store/dialogs/RemoveAdsDialog.h"
#include "economy/store/shop/MiniShopDelegate.h"
#include "economy/store/shop/ShopDialog.h"
#include "platform/desktop/standins/BillingSheet.h"

namespace drive {
namespace {

// Looked up at the time of the call, so an entry gets the canvas that is current when it is shown,
// not one from when the entries were built at start-up.
engine::ObjectRef Canvas() { return Utils::GetCurrentUiCanvas(); }

// The rewards are read from the product's definition, so the pop-up has a real bundle to show
// without a purchase.
const ScreenEntry REWARD("RewardPanel", [](Driver&) {
  RewardPanel::ShowRewards(Managers::Iap->GetProductRewards(ShopProducts::MegaBundle), RewardEarnWay::Shop, false,
                           false);
});
// A life is spent first, so that the dialog that offers more has one to make up for.
const ScreenEntry MORE_HEARTS("MoreHeartDialog", [](Driver&) {
  Managers::Heart->UseHeart();
  MoreHeartDialog::Show(Canvas(), JumpHeartDialogSourceScene::HudIn);
});
// Adds free hearts of two types, one with a name and one with none, so the list shows both forms.
const ScreenEntry BANK("HeartBankDialog", [](Driver&) {
  Managers::Heart->AddFreeHeart(FreeHeartType::Team, "Ada", 2);
  Managers::Heart->AddFreeHeart(FreeHeartType::LevelChest, std::nullopt, 3);
  HeartBankDialog::Show(Canvas());
});
// Adds nothing and clears nothing: the dialog shows what the manager holds, so it is empty only
// while no hearts have been added, as BANK does.
const ScreenEntry EMPTY_BANK("EmptyHeartBankDialog", [](Driver&) { HeartBankDialog::Show(Canvas()); });
// The same dialog and route as FULL_SHOP; the delegate alone makes the difference between the
// small shop and the full one.
const ScreenEntry MINI_SHOP("ShopDialog", [](Driver&) {
  ShopDialog::Show(Canvas(), std::make_shared<MiniShopDelegate>(), PurchaseRoute::BUY_HINT);
});
const ScreenEntry FULL_SHOP("FullShopDialog", [](Driver&) {
  ShopDialog::Show(Canvas(), std::make_shared<ShopDelegate>(), PurchaseRoute::BUY_HINT);
});
// Offers the same product as HOME_REMOVE_ADS, but by another dialog and under another purchase
// route.
const ScreenEntry REMOVE_ADS("RemoveAdsDialog", [](Driver&) {
  RemoveAdsDialog::Show(Canvas(), ShopProducts::NoAdBundle, PurchaseRoute::REMOVE_AD_DIALOG);
});
/// The body comes without a backdrop; like every body, it is shown in the kit's dialog.
engine::Task<> ShowHomeRemoveAds() {
  // The body has to be finished before the dialog can take it, hence two waits in this order. The
  // null first argument stands for the absent backdrop.
  const auto body = co_await HomeRemoveAdsDialogContent::Show(nullptr, ShopProducts::NoAdBundle,
                                                              PurchaseRoute::ICON_REMOVE_AD_DIALOG);
  co_await Tovu::Dialog::ShowWithContent(Canvas(), body);
}

// The task is not awaited, so the entry can return before the dialog is up.
const ScreenEntry HOME_REMOVE_ADS("HomeRemoveAdsDialogContent", [](Driver&) { ShowHomeRemoveAds(); });
const ScreenEntry FAILURE("PurchaseFailDialog", [](Driver&) { PurchaseFailDialog::Show(Canvas()); });
const ScreenEntry SHEET("BillingSheet", [](Driver&) { platform::BillingSheet::Show(ShopProducts::BlackFriday, {}); });

}  // namespace
}  // namespace drive
