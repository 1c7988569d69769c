#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/IGameManager.h"
#include "economy/store/IBillingClient.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

struct IapLogInfo;

/// The one way to buy: passes purchases to the store, one at a time, then counts and reports its answers.
/// What there is to buy, and what it grants, is up to the game's subclass.
class BaseIapManager : public engine::Component, public IGameManager {
 public:
  struct PriceInfo {
    std::string Currency;
    double Amount = 0;
  };

  /// The product, and whether it was bought.
  engine::Event<std::string, bool> OnPurchaseFinished;
  /// In place of `OnPurchaseFinished`, for an answer that changes nothing. The product is empty if it was unreadable.
  engine::Event<std::string> OnPurchaseDropped;
  engine::Event<> OnRestoreFinished;

  void Startup() override;
  /// False, and nothing happens, while another purchase runs. `route` is one of `PurchaseRoute`.
  bool Pay(const std::string& pId, const std::string& route);
  /// Ignored while a restore runs.
  void Restore();
  /// Opens the shop, and calls back once the player has closed it.
  virtual engine::Task<> ShowShop(engine::ObjectRef parent, std::string route, std::function<void()> closeCallback) = 0;
  /// For a shop or an offer, as it opens.
  void OnIAPShowing(const std::string& route) const;

  bool IsPurchased(const std::string& pId) const;
  /// In thousandths of a US dollar.
  int TotalPurchaseRevenue() const;

  const std::vector<StoreProductInfo>& Products() const { return _products; }
  std::vector<std::string> GetProductIds() const;
  StoreProductInfo GetProductById(const std::string& id) const;
  ProductType GetProductType(const std::string& id) const { return GetProductById(id).Type; }
  std::vector<RewardItem> GetProductRewards(const std::string& id) const { return GetProductById(id).Rewards; }
  /// These three give the store's local price, or the catalogue's until that is known.
  std::string GetProductPrice(const std::string& id) const;
  std::string GetProductPriceWithRate(const std::string& id, float rate) const;
  PriceInfo GetProductPriceInfo(const std::string& id) const;

  // The plug-in's messages.
  void OnPurchaseSuccess(const std::string& infoJsonStr);
  /// "product,error"
  void OnPurchaseFail(const std::string& message);
  void OnNotifyRestoreFinished();

 protected:
  /// Fills `_products`.
  virtual void SetupProducts() = 0;
  /// Whether a success of that product is to be ignored entirely.
  virtual bool IsPurchaseHandled(const std::string& productId) const = 0;
  virtual void HandleProductPurchaseSuccess(const std::string& id) = 0;
  virtual void HandleProductPurchaseFailed(const std::string& id) = 0;
  virtual engine::ObjectRef GetUiCanvas() const = 0;
  virtual void ShowLoading();
  virtual void DismissLoading();

  bool IsRestoring() const { return _isRestoring; }

  std::vector<StoreProductInfo> _products;

 private:
  void ListenToPlugin();
  void EndPurchase();
  void Fail(const std::string& pId, const std::string& error);
  void CountPurchase(const std::string& pId, const std::string& iapEnv);
  IapLogInfo Describe(const std::string& pId, const std::string& iapEnv) const;

  bool _isPurchasing = false;
  bool _isRestoring = false;
  /// That of the last accepted `Pay`.
  std::string _purchaseRoute;
  std::unique_ptr<IBillingClient> _billingClient;
};
