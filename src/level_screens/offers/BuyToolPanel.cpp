/*
 * Sells one item whose texts, ad placement, shop route and inventory key come from a row of a
 * table. The controller's BuyToolType picks the row when the panel is created. Paying with an ad
 * or with coins ends in AddTool, which grants the item, starts its flight and closes.
 */
#include "level_screens/offers/BuyToolPanel.h"

#include <array>

#include "ads/AdUnit.h"
#include "backend/data/InventoryKeys.h"
#include "backend/data/InventoryManager.h"
#include "core/ScreenHelpers.h"
#include "economy/CoinUseWay.h"
#include "economy/RewardEarnWay.h"
#include "engine/base/EnumNames.h"
#include "level/GameController.h"

using namespace engine;

namespace {

// Title and Description are keys of localized texts, not the texts themselves.
struct Ware {
  const char* InventoryKey;
  const char* Title;
  const char* Description;
  const char* Placement;
  const char* Route;
};

/// In the order of `ToolType`.
constexpr std::array<Ware, 5> WARES{{
    {InventoryKeys::HINT, "Buy-Hint", "Buy-Hint-Desc", AdUnit::AddToolHint, "buy_hint"},
    {InventoryKeys::MORE_TIME, "Buy-Freeze", "Freeze-Desc", AdUnit::AddToolMoreTime, "buy_more_time"},
    {InventoryKeys::REFRESH, "Buy-Refresh", "Buy-Refresh-Desc", AdUnit::AddToolRefresh, "buy_refresh"},
    {InventoryKeys::ROCKET, "Booster-Rocket", "Tool-Rocket-Buy", AdUnit::AddToolRocket, "buy_rocket"},
    {InventoryKeys::CLOCK, "Booster-Hourgrass", "Tool-Clock-Buy", AdUnit::AddToolClock, "buy_clock"},
}};

// The enum value is the index, so a new ToolType needs a row at the same position. A value past
// the last row throws.
const Ware& WareOf(ToolType type) { return WARES.at(static_cast<size_t>(type)); }

}  // namespace

ENGINE_COMPONENT(BuyToolPanel);

// The type is copied once, so the item cannot change between the offer and the purchase.
void BuyToolPanel::OnCreate() { _type = GameController::Current->BuyToolType; }

void BuyToolPanel::OnStart() {
  SetLocalizedString(Part("Title"), WareOf(_type).Title);
  SetLocalizedString(Part("BgTips/Text"), WareOf(_type).Description);
  // The template needs a child named after each enum value it is opened for.
  Part("BgTips")->Find(EnumName(_type))->SetActive(true);
  Part("CoinBuy/Price")->Get<Text>()->Content = std::to_string(TOOL_PRICE);
  BindButton("CloseBtn", &BuyToolPanel::OnCloseClick);
  BindButton("AdBuy", &BuyToolPanel::OnAdClick);
  BindButton("CoinBuy", &BuyToolPanel::OnCoinClick);
  PlaySound(AudioEffects::ToolPanel);
}

Task<> BuyToolPanel::OnAdClick() {
  const bool isWatched = co_await ChooseAd(WareOf(_type).Placement);
  if (isWatched) AddTool(RewardEarnWay::BuyToolByAd);
}

void BuyToolPanel::OnCoinClick() {
  // With 99 coins the shop opens, with 100 the purchase goes through. The shop path does not call
  // Choose.
  if (Managers::Inventory->Coin() < TOOL_PRICE) {
    ShowShop(GetPurchaseRoute());
  } else if (Choose()) {
    // The analytics know this one way for every item.
    Managers::Inventory->Use(InventoryKeys::COIN, TOOL_PRICE, std::string(EnumName(CoinUseWay::BuyHint)));
    AddTool(RewardEarnWay::BuyToolByCoin);
  }
}

void BuyToolPanel::AddTool(const char* earnWay) {
  Managers::Inventory->Add(WareOf(_type).InventoryKey, 1, earnWay);
  // The flight's starting point is read while the panel still exists, and listeners hear of the
  // purchase before it closes.
  GameController::Current->ShowBuyToolAnim(_type, Part("FlyTarget")->Position());
  AddToolEvent();
  ClosePanel();
}

const char* BuyToolPanel::GetPurchaseRoute() const { return WareOf(_type).Route; }
