/*
 * Fills in a holiday offer's prices, rewards and countdown, and turns a purchase into the dialog's
 * result. A tap on the buy button calls Pay, and the answer comes back through OnPurchaseFinished.
 * After a success the dialog waits for OnPurchaseGetRewardFinish before it dismisses itself with
 * RESULT_BOUGHT.
 */
#include "home/events/holiday/HolidayDialogContent.h"

#include "Tovu/motion/BreathAnim.h"
#include "Tovu/overlays/BriskoLoading.h"
#include "core/ScreenHelpers.h"
#include "core/localization/TimeFormatter.h"
#include "economy/store/IapManager.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "home/HomeController.h"
#include "home/events/holiday/HolidayEvent.h"
#include "level_screens/RewardCell.h"

using namespace engine;

namespace {

constexpr float FORMER_PRICE_RATE = 5;

}  // namespace

void HolidayDialogContent::SetUpHook() {
  DialogContent::SetUpHook();
  // Without a home page _event stays empty, and the countdown is given 0 seconds.
  if (HomeController::Current) _event = HomeController::Current->GetHomeEvent<HolidayEvent>(_offer.Kind);
}

void HolidayDialogContent::StartHook() {
  DialogContent::StartHook();
  const ObjectRef buyBtn = Find("PurchaseBtn");
  Find<Button>("CloseBtn")->OnClick.Add(this, &HolidayDialogContent::OnClickClose);
  buyBtn->Get<Button>()->OnClick.Add(this, &HolidayDialogContent::OnClickBuy);
  Managers::Iap->OnPurchaseFinished.Add(this, &HolidayDialogContent::OnPurchaseFinished);

  buyBtn->Find<Text>("Content/OldPrice")->Content = GetPriceString();
  buyBtn->Find<Text>("Content/NowPrice")->Content = Managers::Iap->GetProductPrice(_offer.ProductId);
  buyBtn->GetOrAdd<BreathAnim>()->Play(1.3f, 3);
  ShowRewards();
  RefreshCountDown();
}

void HolidayDialogContent::ShowRewards() {
  for (const RewardItem& line : Managers::Iap->GetProductRewards(_offer.ProductId)) {
    RewardCell::CreateCell(Find("Rewards"), line);
  }
}

std::string HolidayDialogContent::GetPriceString() const {
  return Managers::Iap->GetProductPriceWithRate(_offer.ProductId, FORMER_PRICE_RATE);
}

Routine HolidayDialogContent::RefreshCountDown() {
  for (;;) {
    Find<Text>("CountdownNode/Countdown")->Content = TimeFormatter::FormatTimeLeft(_event ? _event->SecondsLeft() : 0);
    co_await Seconds(1);
  }
}

void HolidayDialogContent::OnClickBuy() { Managers::Iap->Pay(_offer.ProductId, _route); }

void HolidayDialogContent::OnPurchaseFinished(const std::string& product, bool isSuccess) {
  // The event carries a product, and a result for another one must not touch this dialog.
  if (product != _offer.ProductId) return;
  BriskoLoading::Dismiss();
  // A failed purchase leaves the button usable, so the player can try again.
  if (!isSuccess) return;
  // The bundle is sold once, and the dialog stays until its rewards have been shown.
  Find<Button>("PurchaseBtn")->Interactable = false;
  // This event is handled without a product to compare, so it is listened to only after this
  // offer's own purchase has succeeded.
  IapManager::Instance().OnPurchaseGetRewardFinish.Add(this, &HolidayDialogContent::OnGetRewardFinish);
}

void HolidayDialogContent::OnGetRewardFinish() {
  // Removed first, so that a later grant cannot dismiss the dialog a second time.
  IapManager::Instance().OnPurchaseGetRewardFinish.Remove(this);
  Dismiss(RESULT_BOUGHT);
}
