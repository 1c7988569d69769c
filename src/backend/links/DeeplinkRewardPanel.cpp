/*
 * Shows the rewards of a bonus with their summed counts and adds them to the inventory on a click.
 * Show hands over the list, OnStart fills the cells through InitReward, and ClaimReward grants the
 * lines, starts loading the next panel and raises the callback. DeeplinkHandler uses that callback
 * to record the token.
 */
#include "backend/links/DeeplinkRewardPanel.h"

#include <fmt/format.h>

#include "Tovu/panels/Panel.h"
#include "backend/data/InventoryManager.h"
#include "backend/links/BonusItems.h"
#include "backend/links/DeeplinkManager.h"
#include "core/Managers.h"
#include "core/assets/AddressableUtils.h"
#include "core/assets/ResourceUtils.h"
#include "economy/RewardEarnWay.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/layout/Layout.h"

ENGINE_COMPONENT(DeeplinkRewardPanel);

engine::Handle<DeeplinkRewardPanel> DeeplinkRewardPanel::Show(std::vector<RewardInventory> rewards) {
  const auto panel = AddressableUtils::OpenNow<DeeplinkRewardPanel>(ResourceUtils::DEEP_LINK_REWARD_PANEL);
  panel->Rewards = std::move(rewards);
  return panel;
}

void DeeplinkRewardPanel::OnCreate() {
  _bg = Find("PopupCommon/BgBoard");
  _bg->Find<engine::Button>("GetBtn")->OnClick.Add(this, &DeeplinkRewardPanel::ClaimReward);
  Find<engine::Button>("PopupCommon/BgTitle/CloseBtn")->OnClick.Add(this, &DeeplinkRewardPanel::ClosePanel);
}

void DeeplinkRewardPanel::InitReward() {
  for (const BonusItem& item : BONUS_ITEMS) {
    // An item may come in several lines, and all of them are granted.
    int64_t count = 0;
    for (const RewardInventory& line : Rewards) {
      // Lines of 2 and 3 for one item show as "x5". A line without a positive count is skipped
      // here just as in ClaimReward, so it neither lowers the number shown nor takes anything
      // away.
      if (line.Type == item.InventoryKey && line.Count > 0) count += line.Count;
    }
    if (count > 0) SetReward(item.Cell, count);
  }
  // Comes after the cells were switched on, so that the layout takes them into account.
  engine::Layout::Rebuild(_bg->Parent());
}

void DeeplinkRewardPanel::SetReward(const std::string& cellName, int64_t count) {
  const engine::ObjectRef cell = _bg->Find("BgContent/BgTips/" + cellName);
  cell->Find<engine::Text>("Count")->Content = fmt::format("x{0}", count);
  cell->SetActive(true);
}

void DeeplinkRewardPanel::ClaimReward() {
  const bool isRedeemed = !RedeemToken.empty() && Managers::Deeplink->IsRedeemed(RedeemToken);
  // The exchange stands first so that it runs on every click. The first click sets the flag, and a
  // further one while the next panel loads closes this panel without a second grant.
  if (std::exchange(_isClaimed, true) || isRedeemed) return ClosePanel();
  for (const RewardInventory& line : Rewards) {
    if (line.Count > 0) Managers::Inventory->Add(line.Type, line.Count, RewardEarnWay::DeepLink);
  }
  ShowClaimPanel();
  OnClickClaimCallback();
}

engine::Task<> DeeplinkRewardPanel::ShowClaimPanel() {
  // This panel stays up until the next one has loaded under the same parent.
  co_await AddressableUtils::AsyncLoadAsSceneObject(ResourceUtils::DEEP_LINK_CLAIM_PANEL, Object()->Parent());
  ClosePanel();
}

void DeeplinkRewardPanel::ClosePanel() { Panel::DestroyPanel(Object()); }
