#pragma once

#include <string>

#include "Tovu/panels/DialogShell.h"

/// The remove-ads offer on a backdrop of its own.
class RemoveAdsDialog : public Tovu::DialogShell {
 public:
  static constexpr const char* PATH = "ShopUI/Prefabs/RemoveAdsDialog.prefab";

  static engine::Task<engine::Handle<RemoveAdsDialog>> Show(engine::ObjectRef parent, std::string productId,
                                                            std::string route);
};
