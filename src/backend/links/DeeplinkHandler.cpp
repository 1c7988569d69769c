/*
 * Turns the server's list of rewards into one panel and ties the panel's button to redeeming the
 * token. DeeplinkManager polls IsReady before it redeems a link, then calls ShowBonusPanel with
 * the list and reports an error when the result is false.
 */
#include "backend/links/DeeplinkHandler.h"

#include "backend/links/BonusItems.h"
#include "backend/links/DeeplinkJumpPuzzlePanel.h"
#include "backend/links/DeeplinkManager.h"
#include "backend/links/DeeplinkRewardPanel.h"
#include "backend/links/PushUpdatePanel.h"
#include "core/Managers.h"
#include "core/utils/DictionaryExtension.h"
#include "core/utils/Utils.h"

bool DeeplinkHandler::IsReady() const { return !Utils::IsInSplashScene(); }

bool DeeplinkHandler::ShowBonusPanel(const nlohmann::json& typeList, const std::string& redeemToken) {
  std::vector<RewardInventory> rewards;
  int jumpLevel = 0;
  for (const nlohmann::json& entry : typeList) {
    const std::string type = DictionaryExtension::Get<std::string>(entry, "type").value_or("");
    const int count = DictionaryExtension::GetInt(entry, "count");
    // The count of a CLASSIC entry is a level, not an amount. With several such entries the last
    // one counts.
    if (type == "CLASSIC") jumpLevel = count;
    for (const BonusItem& item : BONUS_ITEMS) {
      if (type == item.Type) rewards.emplace_back(item.InventoryKey, count);
    }
  }

  // Holds its own copy of the token, because the click comes after this method has returned.
  const auto redeem = [redeemToken] { Managers::Deeplink->SaveRedeemToken(redeemToken); };
  if (!rewards.empty()) {
    const engine::Handle<DeeplinkRewardPanel> panel = DeeplinkRewardPanel::Show(std::move(rewards));
    panel->RedeemToken = redeemToken;
    panel->OnClickClaimCallback.Add(redeem);
    return true;
  }
  // Reached only when no entry matched an item, so rewards take precedence over a jump.
  if (jumpLevel <= 0) return false;
  DeeplinkJumpPuzzlePanel::Show(jumpLevel)->OnClickJumpCallback.Add(redeem);
  return true;
}

void DeeplinkHandler::ShowPushUpdatePanel() { PushUpdatePanel::Show(); }
