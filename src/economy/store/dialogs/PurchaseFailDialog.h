#pragma once

#include "Tovu/panels/DialogShell.h"

/// Tells the player that a purchase did not go through.
class PurchaseFailDialog : public Tovu::DialogShell {
 public:
  static constexpr const char* PATH = "ShopUI/Prefabs/PurchaseFailDialog.prefab";

  static engine::Task<engine::Handle<PurchaseFailDialog>> Show(engine::ObjectRef parent);
};
