#pragma once

#include "economy/store/dialogs/RemoveAdsOffer.h"

/// The remove-ads offer with a button to decline it.
class RemoveAdsDialogContent : public RemoveAdsOffer {
 public:
  static constexpr const char* PATH = "ShopUI/Prefabs/RemoveAdsDialogContent.prefab";

  /// The body alone, without a backdrop.
  static engine::Task<engine::Handle<RemoveAdsDialogContent>> Show(engine::ObjectRef parent, std::string productId,
                                                                   std::string route);
  void Init(const std::string& id, const std::string& route) override;

 private:
  void StartHook() override;
  void OnDontBuyBtnClicked() { Dismiss(RESULT_CLOSE); }
};
