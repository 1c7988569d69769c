#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Tovu/panels/DialogContent.h"
#include "economy/store/PurchaseRoute.h"
#include "economy/store/shop/IShopDelegate.h"

class ShopItemBase;

/// The shop's page: a list of what its delegate offers. Whoever opens or embeds one sets the delegate and `Route`
/// before it starts.
class ShopDialogContent : public Tovu::DialogContent {
 public:
  struct Margins {
    int Left = 0, Right = 0, Top = 0, Bottom = 0;
    void Bind(engine::Fields& fields);
  };

  static constexpr int RESULT_MORE_OFFER = 1;
  static constexpr const char* PATH = "ShopUI/Prefabs/ShopDialogContent.prefab";

  static engine::Task<engine::Handle<ShopDialogContent>> Show(engine::ObjectRef parent,
                                                              std::shared_ptr<IShopDelegate> shopDelegate,
                                                              std::string route);
  /// Opens the full shop and waits until the player closes it.
  static engine::Task<> ShowMoreOffers(engine::ObjectRef parent, std::string route);

  std::string Route = PurchaseRoute::UNKNOWN;
  /// Round the list, and between its items.
  Margins Padding;
  float Spacing = 0;

  void SetDelegate(std::shared_ptr<IShopDelegate> shopDelegate) { _delegate = std::move(shopDelegate); }
  /// For a page that is never closed. It stays, but has its result.
  void HideCloseBtn();
  void SetContentBottom(int bottom);

 private:
  void Bind(engine::Fields& fields) override;
  void SetUpHook() override;
  void StartHook() override;

  engine::Task<> InitAsync();
  engine::Task<> AddItems(std::string type, int index);
  void UpdateItemOrder();
  void Relayout();
  void PlayItemsEnterAnimation();
  void OnItemClickBuy(const std::string& type) const;
  void OnClickMoreOffer() { Dismiss(RESULT_MORE_OFFER); }
  void OnPurchaseFinish(const std::string& product, bool isSuccess);
  void RefreshShop();

  /// The scroll view's content.
  engine::ObjectRef _list;
  std::vector<engine::Handle<ShopItemBase>> _items;
  std::shared_ptr<IShopDelegate> _delegate;
};
