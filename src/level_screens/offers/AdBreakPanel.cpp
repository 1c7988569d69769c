/*
 * Leads from an announcement through an interstitial ad to a payment of two coins. OnOkBtnClicked
 * runs the whole course: it takes the lock, starts the ad, waits, moves the coin picture out of
 * the panel and destroys the panel. ClaimReward then books the coins and shrinks the picture away.
 */
#include "level_screens/offers/AdBreakPanel.h"

#include <fmt/format.h>

#include "Tovu/panels/ChoiceLock.h"
#include "Tovu/panels/Panel.h"
#include "ads/AdManager.h"
#include "ads/AdUnit.h"
#include "backend/data/InventoryKeys.h"
#include "backend/data/InventoryManager.h"
#include "core/ScreenHelpers.h"
#include "economy/RewardEarnWay.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace {

/// In game time, which stands still during the ad.
constexpr float DISMISS_SECONDS = 1.2f;

}  // namespace

ENGINE_COMPONENT(AdBreakPanel);

void AdBreakPanel::OnCreate() {
  Find<Button>("SafeArea/Bg/OkBtn")->OnClick.Add(this, &AdBreakPanel::OnOkBtnClicked);
  Find<Text>("SafeArea/Bg/Coin/Count")->Content = fmt::format("x{}", REWARD_COINS);
}

Task<> AdBreakPanel::OnOkBtnClicked() {
  // A second tap finds the lock taken and stops here, so neither the ad nor the payment is
  // repeated.
  if (!ChoiceLock::Take(Object())) co_return;
  Managers::Ads->ShowInterstitial(AdUnit::AdBreak);
  co_await Seconds(DISMISS_SECONDS);
  // The coin outlives the pop-up.
  const ObjectRef coin = Find("SafeArea/Bg/Coin/Image");
  coin->SetParent(Object()->Parent(), /*keepWorld=*/true);
  Panel::DestroyPanel(Object());
  ClaimReward(coin);
}

// Static because the panel has already been destroyed by the time it is called; it works on the
// coin alone.
void AdBreakPanel::ClaimReward(ObjectRef coin) {
  Managers::Inventory->Add(InventoryKeys::COIN, REWARD_COINS, RewardEarnWay::AdBreak);
  PlaySound(AudioEffects::CoinShow);
  Sequence(coin)
      .Append(tween::Scale(coin, 1.3f, 0.1f).SetEase(Ease::InBack))
      .Append(tween::Scale(coin, 0, 0.2f).SetEase(Ease::InBack))
      .OnComplete([coin] { coin->Destroy(); });
}
