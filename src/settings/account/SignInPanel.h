#pragma once

#include "backend/account/AccountManager.h"
#include "settings/account/AccountPanel.h"

/// Offers the logins. It stays open under the result, so that after a failure the player can try another.
class SignInPanel : public AccountPanel {
 private:
  void OnCreate() override;
  void SignIn(void (AccountManager::*login)());
  void OnSignInChanged(AccountManager::SignInResult result);

  engine::ObjectRef _loading;
};
