// Binding the account to a login, signing out, and deletion.

#include "backend/WhileAlive.h"
#include "backend/account/AccountManager.h"
#include "backend/analytics/AnalyticsManager.h"
#include "backend/data/BaseSyncDataManager.h"
#include "backend/data/UserDataManager.h"
#include "backend/network/NetworkManager.h"
#include "core/Managers.h"
#include "core/utils/JsonUtils.h"
#include "platform/NativeBridge.h"
#include "platform/Preferences.h"

namespace {

constexpr const char* GOOGLE_PLUGIN = "com.vortela.signin.GoogleSignIn";
/// How long the social login may stay silent once the game is in front again.
constexpr float FACEBOOK_PATIENCE_SECONDS = 15;

// Gives the string at a JSON pointer, such as "/picture/data/url" for url inside data inside
// picture. A missing path and a value that is no string both give "", so callers have one case to
// test.
std::string TextAt(const platform::Json& json, const std::string& path) {
  const platform::Json::json_pointer pointer(path);
  return json.contains(pointer) && json[pointer].is_string() ? json[pointer].get<std::string>() : "";
}

const char* SuccessEventOf(AccountType type) {
  if (type == AccountType::APPLE) return "SignIn_Apple_success";
  return type == AccountType::GOOGLE ? "SignIn_Google_success" : "SignIn_Facebook_success";
}

}  // namespace

// Begins every sign-in attempt. The exchange sets the flag and tells whether it was already set,
// so a second click during an attempt does nothing. `completion` runs only on a registered device.
// From then on the attempt stays open until NotifySignInResult, so each path must end there.
void AccountManager::PrepareSignIn(std::function<void()> completion) {
  if (std::exchange(_isSigningIn, true)) return;
  SignInAnonymously([this, completion](bool isRegistered) {
    if (!isRegistered) return NotifySignInResult(SignInResult::Fail);
    completion();
  });
}

void AccountManager::NotifySignInResult(SignInResult result) {
  // Cleared before the event, so that a listener may start the next attempt.
  _isSigningIn = false;
  OnSignInChanged(result);
}

void AccountManager::InitFacebook(std::function<void()> callback) {
  if (platform::Social().IsInitialized()) return callback();
  platform::Social().Initialize(WhileAlive(this, std::move(callback)));
}

// The steps are registration, initialisation, login, profile query and binding, each started by
// the answer to the one before.
void AccountManager::SignInFacebook() {
  const auto logIn = [this] {
    // Set before the login opens, so that OnApplicationPause can tell a pending login from an
    // ordinary return to the game.
    _isWaitingFacebookResult = true;
    platform::Social().LogInWithPublishPermissions(
        WhileAlive(this, [this](const auto& loginResult) { OnFacebookLoginResult(loginResult); }));
  };
  PrepareSignIn([this, logIn] { InitFacebook(logIn); });
  Managers::Analytics->LogEvent("SignIn_Facebook_click");
}

void AccountManager::OnFacebookLoginResult(const std::optional<platform::SocialAccessToken>& loginResult) {
  // Lowered first, so that a patience timer already running finds nothing to cancel.
  _isWaitingFacebookResult = false;
  if (!loginResult) return NotifySignInResult(SignInResult::Fail);
  // The token is copied into the closure because `loginResult` is only a reference and the query
  // answers later.
  const auto onProfile = [this, token = *loginResult](const platform::GraphAnswer& profile) {
    const std::string name = TextAt(profile.Result, "/name");
    const std::string avatar = TextAt(profile.Result, "/picture/data/url");
    // Name and avatar are both required; if either is missing the attempt fails before anything is
    // posted.
    if (!profile.Error.empty() || name.empty() || avatar.empty()) return NotifySignInResult(SignInResult::Fail);
    BindFacebook(token, name, avatar);
  };
  platform::Social().Query("GET", loginResult->UserId + "?fields=picture.width(72),name", WhileAlive(this, onProfile));
}

void AccountManager::BindFacebook(const platform::SocialAccessToken& accessToken, const std::string& name,
                                  const std::string& avatar) {
  PostBinding(AccountType::FACEBOOK, "user/bindFacebook",
              {{"uid", accessToken.UserId}, {"name", name}, {"avatar", avatar}, {"accessToken", accessToken.Token}});
}

// The countdown starts when the player comes back, not when the login opens, so time spent in the
// login itself is not counted.
void AccountManager::OnApplicationPause(bool isPaused) {
  if (!isPaused && _isWaitingFacebookResult) CancelSignInIfNoResp();
}

engine::Task<> AccountManager::CancelSignInIfNoResp() {
  co_await engine::Seconds(FACEBOOK_PATIENCE_SECONDS);
  // Returning several times during one wait starts several timers. The first to find the flag set
  // also clears it, so the failure is reported once.
  if (std::exchange(_isWaitingFacebookResult, false)) NotifySignInResult(SignInResult::Fail);
}

// Opens the native sign-in and returns. The attempt goes on when the plug-in's answer reaches
// BindGoogle.
void AccountManager::SignInGoogle() {
  PrepareSignIn(SignInGoogleAndroid);
  Managers::Analytics->LogEvent("SignIn_Google_click");
}

void AccountManager::SignInGoogleAndroid() {
  platform::Native().Call(GOOGLE_PLUGIN, "signIn", platform::CURRENT_ACTIVITY);
}

void AccountManager::SignOutGoogleAndroid() {
  platform::Native().Call(GOOGLE_PLUGIN, "signOut", platform::CURRENT_ACTIVITY);
}

void AccountManager::BindGoogle(const std::string& idToken) {
  if (idToken.empty()) return NotifySignInResult(SignInResult::Fail);
  PostBinding(AccountType::GOOGLE, "user/bindGoogle", {{"idToken", idToken}});
}

// Opens no login, in line with IsSignInAppleSupported: the device is registered if needed and the
// attempt ends as Fail.
void AccountManager::SignInApple() {
  PrepareSignIn([this] { NotifySignInResult(SignInResult::Fail); });
  Managers::Analytics->LogEvent("SignIn_Apple_click");
}

// The parsed answer is itself the request body; text that is not JSON ends the attempt.
void AccountManager::BindApple(const std::string& appleRsp) {
  const std::optional<nlohmann::json> proof = JsonUtils::Parse(appleRsp);
  if (!proof) return NotifySignInResult(SignInResult::Fail);
  PostBinding(AccountType::APPLE, "user/bindApple", *proof);
}

void AccountManager::PostBinding(AccountType type, const std::string& path, const platform::Json& proof) {
  Managers::Network->POST(path, proof,
                          [this, type](bool ok, const std::string& text) { HandleBindRsp(type, ok, text); });
}

void AccountManager::HandleBindRsp(AccountType type, bool ok, const std::string& text) {
  // Text that cannot be parsed becomes an empty object, since `value` throws on a null JSON. The
  // lookup then gives null, which Adopt rejects, and the old account stays.
  const nlohmann::json answer = JsonUtils::Parse(text).value_or(nlohmann::json::object());
  if (!ok || !Adopt(answer.value("user", nlohmann::json()), type)) return NotifySignInResult(SignInResult::Fail);

  if (type == AccountType::FACEBOOK) Managers::UserData->SetString(UserDataKeys::ACCOUNT_FACEBOOK_AVATAR, GetAvatar());
  Managers::Analytics->LogEvent(SuccessEventOf(type));
  Managers::SyncData->OnAccountChanged();
  // The binding already stands at this point. A failed synchronisation only lowers the result to
  // PartialSuccess.
  Managers::SyncData->SyncWithServer([this](bool isSynchronised) {
    NotifySignInResult(isSynchronised ? SignInResult::Success : SignInResult::PartialSuccess);
  });
}

// Must run before StartOver, which resets the type that is tested here. The social service may not
// be initialised yet in this session, so its logout goes through InitFacebook.
void AccountManager::SignOutThirdPartyAccount() {
  if (_accountInfo.Type == AccountType::GOOGLE) SignOutGoogle();
  if (_accountInfo.Type == AccountType::FACEBOOK) InitFacebook([] { platform::Social().LogOut(); });
}

void AccountManager::SignOut() {
  Managers::Analytics->LogEvent("SignOut_click");
  // Comes before StartOver, which deletes the account and the progress to be uploaded.
  Managers::SyncData->UploadBeforeSignOut();
  SignOutThirdPartyAccount();
  StartOver();
}

void AccountManager::DeleteAccount(Callback callback) {
  Managers::Analytics->LogEvent("Delete_account_click");
  SignOutThirdPartyAccount();
  // Local data is wiped only after the server confirms. On a refusal the account and progress
  // remain, and the callback hears the outcome either way.
  Managers::Network->DELETE("user", [this, callback](bool ok, const std::string&) {
    if (ok) StartOver();
    if (callback) callback(ok);
  });
}

// Both keys go, because a leftover old token would be migrated back at the next start. The account
// must be empty before SignInAnonymously, which returns at once when it finds a token.
// OnAccountReplaced is raised here for the empty account and again by Adopt once the new one is
// registered.
void AccountManager::StartOver() {
  platform::Prefs().DeleteKey(UserDataKeys::ACCOUNT_INFO);
  platform::Prefs().DeleteKey(UserDataKeys::ACCOUNT_TOKEN);
  _accountInfo = {};
  Managers::UserData->ResetAfterSignOut();
  Managers::SyncData->DeleteAll();
  OnAccountReplaced();
  SignInAnonymously();
}
