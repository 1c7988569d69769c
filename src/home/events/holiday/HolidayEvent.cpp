/*
 * Keeps a holiday offer's icon on the home page while the offer is open. RefreshState decides
 * this: it either takes the end of the current window or hides the icon and removes it from the
 * active events. It runs at the start, when the countdown reaches zero and when a purchase of the
 * offer's product finishes.
 */
#include "home/events/holiday/HolidayEvent.h"

#include <algorithm>

#include "backend/data/UserDataManager.h"
#include "core/ScreenHelpers.h"
#include "core/localization/TimeFormatter.h"
#include "economy/store/BaseIapManager.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "home/HomeController.h"
#include "home/LocalDay.h"
#include "home/events/holiday/HolidayDialog.h"

using namespace engine;

void HolidayEvent::Init() {
  Get<Button>()->OnClick.Add(this, &HolidayEvent::OnClickBtn);
  Managers::Iap->OnPurchaseFinished.Add(this, &HolidayEvent::OnPurchaseFinished);
  RefreshState();
  RefreshCountDown();
}

int64_t HolidayEvent::SecondsLeft() const { return std::max<int64_t>(0, _endTime - TimeUtils::GetUnixTimestamp()); }

void HolidayEvent::RefreshState() {
  if (_offer.IsOpen()) {
    // IsOpen has just found a readable window, which is why the optional is not checked here.
    _endTime = _offer.GetOpenTime().value().EndAfter(TimeUtils::GetUnixTimestamp());
  } else {
    SetShow(false);
    HomeController::Current->RemoveActiveEvents(this);
  }
}

Task<> HolidayEvent::RefreshCountDown() {
  while (IsRunning()) {
    if (SecondsLeft() == 0) RefreshState();
    Find<Text>("Text")->Content = TimeFormatter::FormatTimeLeft(SecondsLeft());
    co_await Seconds(1);
  }
}

void HolidayEvent::OnPurchaseFinished(const std::string& product, bool /*isSuccess*/) {
  // The success flag is not needed, since IsOpen asks whether the product has been purchased.
  if (product == _offer.ProductId && IsRunning()) RefreshState();
}

Task<> HolidayEvent::PopUpIfDue() {
  if (!_offer.IsOpen() || TimeUtils::Elpased(Managers::UserData->GetInt(_offer.PopTimeKey)) < PopCd) co_return;
  // Stamped before the dialog opens, so the 7200 seconds run from the opening and not from the
  // closing.
  Managers::UserData->SetInt(_offer.PopTimeKey, LocalDay::StampNow());
  const auto dialog = co_await ShowDialog(_offer.AutoRoute);
  co_await Until([&dialog] { return !dialog; });
}

Task<Handle<HolidayDialog>> HolidayEvent::ShowDialog(std::string route) {
  return HolidayDialog::Show(_offer.DialogKey, HomeController::GetUIParent(), Object()->Position(), std::move(route));
}
