/*
 * Pays a fixed number of coins for a watched ad and then closes.
 */
#include "level_screens/offers/BuyCoinPanel.h"

#include <fmt/format.h>

#include "ads/AdUnit.h"
#include "backend/data/InventoryKeys.h"
#include "backend/data/InventoryManager.h"
#include "core/ScreenHelpers.h"
#include "economy/RewardEarnWay.h"

using namespace engine;

ENGINE_COMPONENT(BuyCoinPanel);

void BuyCoinPanel::OnStart() {
  BindButton("CloseBtn", &BuyCoinPanel::OnCloseClick);
  BindButton("AdBuy", &BuyCoinPanel::OnAdClick);
  // The label and the payment use the same constant, so the amount shown is the amount paid.
  Part("BgTips/Text")->Get<Text>()->Content = fmt::format("x{}", COIN_NUM);
}

Task<> BuyCoinPanel::OnAdClick() {
  const bool isWatched = co_await ChooseAd(AdUnit::AddToolHint);
  // Without a watched ad nothing is paid and the panel stays open.
  if (!isWatched) co_return;
  Managers::Inventory->Add(InventoryKeys::COIN, COIN_NUM, RewardEarnWay::BuyCoinByAd);
  ClosePanel();
}
