#pragma once

#include <string>

#include "Tovu/panels/DialogContent.h"
#include "economy/store/PurchaseRoute.h"

/// What both remove-ads offers do: sell one product, and close a moment after it has been bought.
class RemoveAdsOffer : public Tovu::DialogContent {
 public:
  virtual void Init(const std::string& id, const std::string& route);

 protected:
  void StartHook() override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnBuyBtnClicked();
  engine::Task<> OnPurchaseFinished(std::string product, bool isSuccess);
  void OnPurchaseDropped(const std::string& product);

  std::string _productId;
  std::string _route = PurchaseRoute::REMOVE_AD_DIALOG;
};
