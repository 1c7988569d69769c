#pragma once

#include "economy/store/BaseIapManager.h"
#include "economy/store/OwedProducts.h"

/// This game's catalogue, and what a purchase does: its rewards are owed from the store's answer until their pop-up
/// opens, across a restart too.
class IapManager : public BaseIapManager {
 public:
  /// `Managers::Iap` as what it is.
  static IapManager& Instance();

  /// A purchase's pop-up is showing, or about to.
  bool OnRewardShowing = false;
  /// Everything in a purchase's pop-up has been collected.
  engine::Event<> OnPurchaseGetRewardFinish;

  void Startup() override;
  engine::Task<> ShowShop(engine::ObjectRef parent, std::string route, std::function<void()> closeCallback) override;

 private:
  void SetupProducts() override;
  bool IsPurchaseHandled(const std::string& productId) const override;
  void HandleProductPurchaseSuccess(const std::string& id) override;
  void HandleProductPurchaseFailed(const std::string& id) override;
  engine::ObjectRef GetUiCanvas() const override;
  void ShowLoading() override;
  void DismissLoading() override;

  /// Grants and shows an owed product, after those before it and outside the splash and scene changes.
  engine::Task<> SendReward(OwedProducts::Debt debt);
  /// For a grant of which only the dictionary's part reached the disk.
  void FinishGrant(const OwedProducts::Debt& debt) const;

  engine::ObjectRef _loadingPanel;
};
