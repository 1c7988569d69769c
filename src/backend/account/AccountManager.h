#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/account/AccountInfo.h"
#include "core/IGameManager.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "platform/Json.h"
#include "platform/services/SocialLogin.h"

/// Registers the device with the game server, keeps the player's profile, and binds the account to a login.
class AccountManager : public engine::Component, public IGameManager {
 public:
  /// `PartialSuccess` is bound but not synchronised.
  enum class SignInResult { Success = 0, PartialSuccess = 1, Fail = 2 };
  using Callback = std::function<void(bool succeeded)>;

  /// Raised with the session token when start-up ends registered.
  engine::Event<std::string> OnAccountTokenInit;
  /// Raised with the name and avatar after UpdateUser.
  engine::Event<std::string, std::string> OnAccountInfoChanged;
  /// Raised when the account has become another: by a registration, a binding, a sign-out or a deletion.
  engine::Event<> OnAccountReplaced;
  /// Raised when a sign-in attempt ends.
  engine::Event<SignInResult> OnSignInChanged;

  void Startup() override;

  const std::string& UserToken() const { return _accountInfo.Token; }
  bool IsRegistered() const { return !_accountInfo.Token.empty(); }
  bool IsSignedIn() const { return _accountInfo.Type != AccountType::ANONYMOUS; }
  bool IsFacebookSignedIn() const { return _accountInfo.Type == AccountType::FACEBOOK; }
  int64_t GetUserId() const { return _accountInfo.Id; }
  const std::string& GetName() const { return _accountInfo.Name; }
  const std::string& GetAvatar() const { return _accountInfo.Avatar; }
  std::string GetFacebookAvatar() const;
  const std::vector<std::string>& GetBuiltinAvatarUrls() const { return _builtinAvatarUrls; }
  /// The first is the default avatar.
  void SetBuiltinAvatarUrls(std::vector<std::string> urls) { _builtinAvatarUrls = std::move(urls); }
  bool TryGetDefaultAvatar(std::string& avatar) const;
  static bool IsEditor() { return false; }

  /// Makes sure that the device is registered. When it already is, `callback` runs at once.
  void SignInAnonymously(Callback callback = {});
  engine::Task<AccountErrorCode> SignInAnonymouslyAsync();
  /// Refreshes the name and avatar from the server.
  engine::Task<bool> FetchUserInfo();
  engine::Task<AccountErrorCode> UpdateUser(std::string name, std::string avatar);
  void SaveAccountInfo() const;

  // Binding to a login. One attempt runs at a time, and ends in OnSignInChanged.
  bool IsSigningIn() const { return _isSigningIn; }
  static bool IsSignInAppleSupported() { return false; }
  void SignInFacebook();
  void SignInGoogle();
  void SignInApple();
  /// Runs `callback` once the social-login service is initialised.
  void InitFacebook(std::function<void()> callback);
  /// Take the answers of the native sign-in plug-ins.
  void BindGoogle(const std::string& idToken);
  void BindApple(const std::string& appleRsp);

  // Both start over with a new anonymous account and no progress.
  void SignOut();
  void DeleteAccount(Callback callback);

 private:
  void MigrateData();
  engine::Task<> StartupAsync();
  engine::Task<> Register();
  /// Makes a user object of the server the device's account. False when it is none, or has no token.
  bool Adopt(const nlohmann::json& user, AccountType type);

  void PrepareSignIn(std::function<void()> completion);
  void NotifySignInResult(SignInResult result);
  void OnFacebookLoginResult(const std::optional<platform::SocialAccessToken>& loginResult);
  void BindFacebook(const platform::SocialAccessToken& accessToken, const std::string& name, const std::string& avatar);
  void PostBinding(AccountType type, const std::string& path, const platform::Json& proof);
  void HandleBindRsp(AccountType type, bool ok, const std::string& text);
  void OnApplicationPause(bool isPaused);
  engine::Task<> CancelSignInIfNoResp();
  static void SignInGoogleAndroid();
  static void SignOutGoogleAndroid();
  static void SignOutGoogle() { SignOutGoogleAndroid(); }
  void SignOutThirdPartyAccount();
  void StartOver();

  AccountInfo _accountInfo;
  std::vector<std::string> _builtinAvatarUrls;
  bool _isRegistering = false;
  std::vector<Callback> _registerCallbacks;
  bool _isSigningIn = false;
  bool _isWaitingFacebookResult = false;
};
