/*
 * Takes links from the platform, both the one that launched the app and later ones, and redeems
 * the bonus tokens in them. A link waits in IEHandleDeeplink until the managers and the handler
 * are ready, then RedeemBonus asks the server and passes the rewards to the handler. The token is
 * recorded later, when a panel's callback calls SaveRedeemToken. Redeemed tokens are kept in the
 * preferences as one text joined by semicolons.
 */
#include "backend/links/DeeplinkManager.h"

#include <sstream>

#include "backend/data/UserDataKeys.h"
#include "backend/links/BonusLink.h"
#include "backend/network/NetworkManager.h"
#include "core/Managers.h"
#include "core/utils/DictionaryExtension.h"
#include "core/utils/JsonUtils.h"
#include "platform/Application.h"
#include "platform/Preferences.h"
#include "settings/DialogUtils.h"

namespace {

constexpr float READY_POLL_SECONDS = 0.5f;
constexpr const char* CONSUME_PATH = "bonus/consume/";

void ShowError(const char* key) { Brisko::Dialog::DialogUtils::ShowError("BriskoCommon", key); }

}  // namespace

void DeeplinkManager::Startup() {
  platform::Application& app = platform::App();
  app.OnLink.Add(this, &DeeplinkManager::HandleDeeplink);
  if (!app.LaunchLink.empty()) HandleDeeplink(app.LaunchLink);
  _status = ManagerStatus::Started;
}

void DeeplinkManager::HandleDeeplink(const std::string& urlString) { IEHandleDeeplink(urlString); }

// The text is taken by value, since the caller's string may be gone when the task resumes.
engine::Task<> DeeplinkManager::IEHandleDeeplink(std::string urlString) {
  while (!Managers::IsReady()) co_await engine::Seconds(READY_POLL_SECONDS);
  if (!Handler) co_return;
  while (!Handler->IsReady()) co_await engine::Seconds(READY_POLL_SECONDS);
  if (const std::optional<std::string> token = BonusLink::TokenOf(urlString)) RedeemBonus(*token);
}

engine::Task<> DeeplinkManager::RedeemBonus(std::string token) {
  if (IsRedeemed(token)) co_return ShowError("ErrorPanel-ClaimedReward");
  const std::string path = CONSUME_PATH + token + "/multiple";
  const ServerAnswer answer = co_await Managers::Network->GetAsync(path);
  if (!answer.IsOk()) co_return;

  const nlohmann::json payload = answer.Payload();
  // Payload gives an empty object for a text that is not JSON, so the text is parsed here as well
  // to report that case as an error.
  if (!JsonUtils::Parse(answer.Text) || DictionaryExtension::GetInt(payload, "status") != 0) {
    co_return ShowError("ErrorPanel-RewardExpired");
  }
  const nlohmann::json rewards = payload.value("rewards", nlohmann::json());
  if (rewards.is_array() && !Handler->ShowBonusPanel(rewards, token)) ShowError("ErrorPanel-Upgrade");
}

bool DeeplinkManager::IsRedeemed(const std::string& token) const {
  std::istringstream redeemed(platform::Prefs().GetString(UserDataKeys::RedeemedTokens));
  // Splitting comes before decoding, since an escaped semicolon, "%3B", would otherwise cut a
  // token in two. Comparing the decoded forms makes "a%62c" match "abc".
  for (std::string earlier; std::getline(redeemed, earlier, ';');) {
    if (BonusLink::DecodeToken(earlier) == BonusLink::DecodeToken(token)) return true;
  }
  return false;
}

void DeeplinkManager::SaveRedeemToken(const std::string& token) {
  const std::optional<std::string> encoded = BonusLink::EncodeToken(token);
  // A token that is already recorded is neither added nor posted again.
  if (!encoded || IsRedeemed(*encoded)) return;
  const std::string redeemed = platform::Prefs().GetString(UserDataKeys::RedeemedTokens);
  platform::Prefs().SetString(UserDataKeys::RedeemedTokens, redeemed.empty() ? *encoded : redeemed + ";" + *encoded);
  Managers::Network->POST(CONSUME_PATH + *encoded, nullptr);
}
