/*
 * Defines what can be bought and turns a successful purchase into rewards, even if the game closes
 * in between. A success is recorded as a debt; `SendReward` then waits for its turn and for a
 * settled scene, opens the pop-up that grants the rewards, and settles the debt. `Startup` picks
 * up the debts of an earlier run, finishing those whose receipt is in the dictionary and sending
 * the others again.
 */
#include "economy/store/IapManager.h"

#include "Tovu/panels/Panel.h"
#include "ads/AdLoading.h"
#include "ads/AdManager.h"
#include "backend/data/UserDataManager.h"
#include "core/Managers.h"
#include "core/scenes/ZezozUdozuDivovar.h"
#include "core/utils/TimeUtils.h"
#include "core/utils/Utils.h"
#include "economy/RewardEarnWay.h"
#include "economy/lives/BaseHeartManager.h"
#include "economy/rewards/RewardPanel.h"
#include "economy/store/ShopProducts.h"
#include "economy/store/dialogs/PurchaseFailDialog.h"
#include "economy/store/shop/MiniShopDelegate.h"
#include "economy/store/shop/ShopDialogContent.h"
#include "engine/base/ScopeGuard.h"

using namespace engine;

namespace {

constexpr float POP_UP_DELAY = 0.1f;
constexpr float POP_UP_DELAY_AFTER_SPLASH = 0.6f;

bool IsOnSplash() { return ZezozUdozuDivovar::CurSceneType == SceneType::Splash; }

bool IsSceneShowing() { return !IsOnSplash() && !ZezozUdozuDivovar::OnChangeScene; }

RewardItem Coins(int count) { return {RewardType::Coin, count}; }
RewardItem Hints(int count) { return {RewardType::ToolHint, count}; }
RewardItem Refreshes(int count) { return {RewardType::ToolRefresh, count}; }
RewardItem Freezes(int count) { return {RewardType::ToolMoreTime, count}; }
// The count of this type is in seconds, not pieces: 2 hours give 7200.
RewardItem HoursOfLives(int hours) { return {RewardType::InfinityHeart, hours * TimeUtils::SECONDS_PER_HOUR}; }

}  // namespace

ENGINE_COMPONENT(IapManager);

// The cast throws `std::bad_cast` if the manager is of another class.
IapManager& IapManager::Instance() { return dynamic_cast<IapManager&>(*Managers::Iap); }

void IapManager::SetupProducts() {
  using enum ProductType;
  using Id = ShopProducts;
  // The prices are US dollars, used for revenue and wherever the store's price is not known. Each
  // product needs at least one reward: with an empty list, a success would be counted but change
  // nothing else.
  _products = {
      {Id::NoAdBundle, 7.99, NonConsumable, {Coins(500), Refreshes(1), Freezes(1), Hints(1), HoursOfLives(1)}},
      {Id::BeginBundle, 1.99, Consumable, {Coins(200), Hints(2), Refreshes(2), Freezes(1), HoursOfLives(1)}},
      {Id::MasterBundle, 9.99, Consumable, {Coins(500), Refreshes(4), Freezes(1), Hints(4), HoursOfLives(1)}},
      {Id::MegaBundle, 19.99, Consumable, {Coins(1000), Refreshes(4), Freezes(1), Hints(4), HoursOfLives(2)}},
      {Id::GiantBundle, 79.99, Consumable, {Coins(5000), Refreshes(24), Freezes(12), Hints(24), HoursOfLives(12)}},
      {Id::Coin100, 1.99, Consumable, {Coins(100)}},
      {Id::Coin1000, 13.99, Consumable, {Coins(1000)}},
      {Id::Coin5000, 54.99, Consumable, {Coins(5000)}},
      {Id::BlackFriday, 9.99, Consumable, {Coins(1000), Hints(5), Refreshes(10), HoursOfLives(12)}},
      {Id::Christmas, 9.99, Consumable, {Coins(1000), Hints(5), Refreshes(10), HoursOfLives(12)}},
  };
}

void IapManager::Startup() {
  // Has to come first, as it fills the catalogue. Without it `SendReward` would find no rewards
  // for a debt and delete it.
  BaseIapManager::Startup();
  // `All` returns a copy, so debts can be removed from the stored list during the loop.
  for (const OwedProducts::Debt& debt : OwedProducts::All()) {
    if (OwedProducts::IsInDictionary(debt)) {
      FinishGrant(debt);
    } else {
      // Not awaited: several debts may start here, and they take turns through `OnRewardShowing`.
      SendReward(debt);
    }
  }
}

void IapManager::FinishGrant(const OwedProducts::Debt& debt) const {
  // Unlimited lives are a preference, and were lost together with the end of the debt.
  for (const RewardItem& line : GetProductRewards(debt.ProductId)) {
    // The other rewards were saved in the dictionary together with the receipt, so adding them
    // here would grant them twice.
    if (line.Type == RewardType::InfinityHeart) Managers::Heart->AddInfinite(line.Count);
  }
  OwedProducts::Remove(debt);
}

bool IapManager::IsPurchaseHandled(const std::string& productId) const {
  // Consumables may be bought again and so always pass. The no-ad bundle passes too if it was
  // counted but ads are still on, so that they get removed.
  return productId == ShopProducts::NoAdBundle && IsPurchased(productId) && Managers::UserData->IsRemoveAds();
}

void IapManager::HandleProductPurchaseSuccess(const std::string& id) {
  if (GetProductRewards(id).empty()) return;
  if (id == ShopProducts::NoAdBundle) {
    // Read before the next line sets it, or it would always be true.
    const bool wasApplied = Managers::UserData->IsRemoveAds();
    Managers::UserData->SetIsRemoveAds(true);
    Managers::Ads->HideBanner();
    // Ads are off by now, but the coins and tools are not given again for a restore or a repeat.
    if (wasApplied || IsRestoring()) return;
  }
  // `Add` saves the debt before the pop-up starts to wait, so closing the game meanwhile does not
  // lose the reward.
  SendReward(OwedProducts::Add(id));
}

// The debt is taken by value because the coroutine outlives the caller's variable.
Task<> IapManager::SendReward(OwedProducts::Debt debt) {
  const std::vector<RewardItem> rewards = GetProductRewards(debt.ProductId);
  // A product that has left the catalogue can grant nothing, and its debt would otherwise return
  // at every start.
  if (rewards.empty()) co_return OwedProducts::Remove(debt);

  co_await Until([this] { return !OnRewardShowing; });
  OnRewardShowing = true;
  // Lowers the flag however the coroutine ends. If it stayed up, later rewards would wait forever.
  const ScopeGuard letNextShow([this] { OnRewardShowing = false; });
  // Chosen once, before the wait, so a reward that begins on the splash keeps the longer delay in
  // the scene that follows.
  const float delay = IsOnSplash() ? POP_UP_DELAY_AFTER_SPLASH : POP_UP_DELAY;
  do {
    co_await Until(IsSceneShowing);
    co_await Seconds(delay);
  } while (!IsSceneShowing());

  // The debt ends in the same step as the grant, which the pop-up makes before it loads.
  const RewardPanel::Opening opening = RewardPanel::ShowRewards(rewards, RewardEarnWay::Shop, false, true);
  // Settling only after the wait for `opening` would leave a gap in which a restart grants the
  // product again.
  OwedProducts::Settle(debt);
  const auto panel = co_await opening;
  panel->OnFinishAllEvent.Add(this, [this] { OnPurchaseGetRewardFinish(); });
  // Keeps the turn until the pop-up is gone, which also covers a scene change that removes it
  // without `OnFinishAllEvent`.
  co_await Until([&] { return !panel; });
}

void IapManager::HandleProductPurchaseFailed(const std::string& /*id*/) { PurchaseFailDialog::Show(GetUiCanvas()); }

Task<> IapManager::ShowShop(ObjectRef parent, std::string route, std::function<void()> closeCallback) {
  const auto miniShop = std::make_shared<MiniShopDelegate>();
  const auto content = co_await ShopDialogContent::Show(parent, miniShop, route);
  const int result = co_await content->GetResult();
  // The callback waits for these offers too, so the caller hears of the closing only once both are
  // done.
  if (result == ShopDialogContent::RESULT_MORE_OFFER) co_await ShopDialogContent::ShowMoreOffers(parent, route);
  if (closeCallback) closeCallback();
}

ObjectRef IapManager::GetUiCanvas() const { return Utils::GetCurrentUiCanvas(); }

// Kept so that `DismissLoading` can destroy this very panel.
void IapManager::ShowLoading() { _loadingPanel = AdLoading::Show()->Object(); }

void IapManager::DismissLoading() { Panel::DestroyPanel(_loadingPanel); }
