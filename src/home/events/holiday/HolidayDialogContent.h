#pragma once

#include "Tovu/panels/DialogContent.h"
#include "home/events/holiday/HolidayOffer.h"

class HolidayEvent;

/// Sells a holiday bundle: what it holds, its price and former price, and the time left.
class HolidayDialogContent : public Tovu::DialogContent {
 public:
  static constexpr int RESULT_BOUGHT = 1;

  /// Sets the route that the purchase is reported with.
  void SeRoute(std::string route) { _route = std::move(route); }

 protected:
  explicit HolidayDialogContent(const HolidayOffer& offer) : _offer(offer) {}

 private:
  void SetUpHook() override;
  void StartHook() override;

  void ShowRewards();
  /// The former price.
  std::string GetPriceString() const;
  engine::Routine RefreshCountDown();
  void OnClickClose() { Dismiss(RESULT_CLOSE); }
  void OnClickBuy();
  void OnPurchaseFinished(const std::string& product, bool isSuccess);
  void OnGetRewardFinish();

  const HolidayOffer& _offer;
  engine::Handle<HolidayEvent> _event;
  std::string _route;
};
