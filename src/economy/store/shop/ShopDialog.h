#pragma once

#include <memory>
#include <string>

#include "Tovu/panels/DialogShell.h"
#include "economy/store/PurchaseRoute.h"
#include "economy/store/shop/IShopDelegate.h"

/// The shop as a dialog of its own, which holds the level while it is open.
class ShopDialog : public Tovu::DialogShell {
 public:
  static constexpr const char* PATH = "ShopUI/Prefabs/ShopDialog.prefab";

  /// Ends when the dialog has opened, not when it closes.
  static engine::Task<engine::Handle<ShopDialog>> Show(engine::ObjectRef parent,
                                                       std::shared_ptr<IShopDelegate> shopDelegate, std::string route);

  void SetRoute(const std::string& route);
  void SetDelegate(std::shared_ptr<IShopDelegate> shopDelegate);

 private:
  engine::Task<> OnResult(int result) override;

  std::string _route = PurchaseRoute::UNKNOWN;
};
