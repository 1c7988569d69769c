#pragma once

#include "economy/store/dialogs/RemoveAdsOffer.h"

/// The home screen's remove-ads offer, with the price button alone.
class HomeRemoveAdsDialogContent : public RemoveAdsOffer {
 public:
  static constexpr const char* PATH = "ShopUI/Prefabs/HomeRemoveAdsDialogContent.prefab";

  /// The body alone, without a backdrop.
  static engine::Task<engine::Handle<HomeRemoveAdsDialogContent>> Show(engine::ObjectRef parent, std::string productId,
                                                                       std::string route);
};
