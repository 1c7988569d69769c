// Registration and the profile. Binding to a login is in AccountManagerSignIn.cpp.

#include "backend/account/AccountManager.h"

#include <utility>

#include "backend/analytics/AnalyticsManager.h"
#include "backend/cloud/CloudServicesManager.h"
#include "backend/data/UserDataKeys.h"
#include "backend/network/NetworkManager.h"
#include "core/Managers.h"
#include "core/utils/JsonUtils.h"
#include "core/utils/TextUtils.h"
#include "core/utils/TimeUtils.h"
#include "platform/Application.h"
#include "platform/DeviceProfile.h"
#include "platform/Preferences.h"
#include "platform/services/BuiltInServer.h"

using platform::Prefs;

// Order matters here: MigrateData writes the record that StartupAsync reads back. The deletion
// sits between them, so it also drops an account that was migrated a moment ago, and StartupAsync
// then begins with an empty one.
void AccountManager::Startup() {
  platform::App().OnPause.Add(this, &AccountManager::OnApplicationPause);
  MigrateData();
  // A device that holds a token never registers again, and every request would be refused. Its progress stays.
  if (platform::TakeLossOfAccounts()) Prefs().DeleteKey(UserDataKeys::ACCOUNT_INFO);
  StartupAsync();
}

// Turns the old token into a full record. With "42_abc" the id becomes 42 and the token stays the
// whole "42_abc". Without a separator, or with a prefix that is no number or lies outside 32 bits,
// the id is 0 but the token is still kept.
void AccountManager::MigrateData() {
  // Older versions stored the token alone, as the id, "_" and the rest.
  const std::string token = Prefs().GetString(UserDataKeys::ACCOUNT_TOKEN);
  if (token.empty()) return;
  const size_t separator = token.find('_');
  const int64_t id =
      separator == std::string::npos ? 0 : TextUtils::ParseInteger(token.substr(0, separator)).value_or(0);
  _accountInfo = {std::in_range<int32_t>(id) ? id : 0, token};
  TryGetDefaultAvatar(_accountInfo.Avatar);
  SaveAccountInfo();
  // Removed after the new record is written, so that a stop in between repeats the migration
  // instead of losing the token.
  Prefs().DeleteKey(UserDataKeys::ACCOUNT_TOKEN);
}

// Loads the stored account, refreshes its profile, then registers if there is no token. A failed
// refresh is ignored and the stored profile stays. The status becomes Started even when
// registration fails, but the user id and the token event go out only for a registered device.
engine::Task<> AccountManager::StartupAsync() {
  const nlohmann::json stored =
      JsonUtils::Parse(Prefs().GetString(UserDataKeys::ACCOUNT_INFO)).value_or(nlohmann::json());
  _accountInfo = AccountInfo::FromJson(stored).value_or(AccountInfo());
  co_await FetchUserInfo();
  SignInAnonymously([this](bool isRegistered) {
    _status = ManagerStatus::Started;
    if (!isRegistered) return;
    Managers::CloudServices->SetUserId(std::to_string(GetUserId()));
    OnAccountTokenInit(UserToken());
  });
}

std::string AccountManager::GetFacebookAvatar() const {
  return Prefs().GetString(UserDataKeys::ACCOUNT_FACEBOOK_AVATAR);
}

// Always overwrites `avatar`: with no built-in list it is cleared and the result is false.
bool AccountManager::TryGetDefaultAvatar(std::string& avatar) const {
  avatar = _builtinAvatarUrls.empty() ? "" : _builtinAvatarUrls.front();
  return !_builtinAvatarUrls.empty();
}

void AccountManager::SaveAccountInfo() const { Prefs().SetString(UserDataKeys::ACCOUNT_INFO, _accountInfo.ToText()); }

// Checks the user before touching any state, so a rejected answer leaves the current account as it
// was. The type comes from the caller, not from the user object. The event is raised after saving,
// so listeners find the new account both in memory and in the preferences.
bool AccountManager::Adopt(const nlohmann::json& user, AccountType type) {
  std::optional<AccountInfo> info = AccountInfo::FromJson(user);
  if (!info || info->Token.empty()) return false;
  _accountInfo = std::move(*info);
  _accountInfo.Type = type;
  if (_accountInfo.Avatar.empty()) TryGetDefaultAvatar(_accountInfo.Avatar);
  SaveAccountInfo();
  OnAccountReplaced();
  return true;
}

// Calls made while a registration is under way only join the queue, so one request answers them
// all. Without this, two early callers could create two accounts.
void AccountManager::SignInAnonymously(Callback callback) {
  if (IsRegistered()) {
    if (callback) callback(true);
    return;
  }
  if (callback) _registerCallbacks.push_back(std::move(callback));
  if (!_isRegistering) Register();
}

engine::Task<> AccountManager::Register() {
  const platform::DeviceProfile& device = platform::Device();
  const platform::Json body = {{"package_name", platform::Application::IDENTIFIER},
                               {"country", device.Region},
                               {"timezone", TimeUtils::GetTimeZone()},
                               {"model", device.Model},
                               {"os", device.OperatingSystem}};
  // Raised before the wait, so that calls arriving during the request queue up instead of sending
  // another.
  _isRegistering = true;
  const ServerAnswer answer = co_await Managers::Network->PostAsync("user/register", body);
  // Lowered before the callbacks run, so that one of them may ask for a new registration after a
  // failure.
  _isRegistering = false;

  const bool ok =
      answer.IsOk() && Adopt(JsonUtils::Parse(answer.Text).value_or(nlohmann::json()), AccountType::ANONYMOUS);
  // The list is emptied before the walk. A callback that signs in again adds to the fresh list,
  // not to the one being iterated.
  for (const Callback& callback : std::exchange(_registerCallbacks, {})) {
    engine::Guarded("Registration", [&] { callback(ok); });
  }
}

// Turns the callback form into a task. Every failure becomes NetworkError, including a good answer
// whose user object has no token.
engine::Task<AccountErrorCode> AccountManager::SignInAnonymouslyAsync() {
  const engine::Promise<AccountErrorCode> result;
  SignInAnonymously(
      [result](bool ok) { result.Resolve(ok ? AccountErrorCode::Success : AccountErrorCode::NetworkError); });
  return result.GetTask();
}

engine::Task<bool> AccountManager::FetchUserInfo() {
  if (!IsRegistered()) co_return false;
  // A copy, because UserToken returns a reference into `_accountInfo` and the comparison after the
  // wait would otherwise match itself.
  const std::string token = UserToken();
  const ServerAnswer answer = co_await Managers::Network->GetAsync("user/info");
  const std::optional<AccountInfo> user = AccountInfo::FromJson(answer.Payload().value("user", nlohmann::json()));
  // The device may have changed accounts meanwhile.
  if (!user || token != UserToken()) co_return false;

  // Just the profile is taken over. The id, token and type stay as they are.
  _accountInfo.Name = user->Name;
  _accountInfo.Avatar = user->Avatar;
  if (_accountInfo.Avatar.empty()) TryGetDefaultAvatar(_accountInfo.Avatar);
  SaveAccountInfo();
  co_return true;
}

// Sends the profile to the server and changes the local copy only once it is accepted. An empty
// name is refused before any request, and an unregistered device is registered first.
engine::Task<AccountErrorCode> AccountManager::UpdateUser(std::string name, std::string avatar) {
  Managers::Analytics->LogEvent("User_update_profile_click");
  if (name.empty()) co_return AccountErrorCode::InvalidName;
  const AccountErrorCode registration = co_await SignInAnonymouslyAsync();
  if (registration != AccountErrorCode::Success) co_return registration;

  // Read after registration, which may have just assigned it.
  const int64_t userId = GetUserId();
  const platform::Json body = {{"name", name}, {"avatar", avatar}};
  const ServerAnswer answer = co_await Managers::Network->PostAsync("user/update", body);
  if (answer.Status == ServerAnswer::STATUS_BAD_REQUEST) co_return AccountErrorCode::InvalidName;
  // When the account was replaced during the wait, the new one must not receive this name, so the
  // call ends as NetworkError without saving.
  if (!answer.IsOk() || userId != GetUserId()) co_return AccountErrorCode::NetworkError;

  _accountInfo.Name = name;
  _accountInfo.Avatar = avatar;
  SaveAccountInfo();
  Managers::Analytics->LogEvent("User_update_profile_success");
  OnAccountInfoChanged(name, avatar);
  co_return AccountErrorCode::Success;
}
