#pragma once

#include "backend/account/AccountManager.h"
#include "settings/account/AccountPanel.h"

/// Tells that the player is signed in, then rebuilds the scene from the account's progress.
class SignSuccessPanel : public AccountPanel {
 public:
  /// On the current canvas.
  static engine::Task<> Show(AccountManager::SignInResult result);

  void SetContent(AccountManager::SignInResult result);

 private:
  void OnCreate() override { OnClickOf("OkBtn").Add(this, &SignSuccessPanel::OnOk); }
  void OnOk();
};
