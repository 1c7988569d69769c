#pragma once

#include "Tovu/panels/DialogContent.h"

class AccountManager;

namespace Tovu {

/// Base of the dialog bodies that can start a sign-in. The end of any attempt ends the body.
class SigningInContent : public DialogContent {
 public:
  static constexpr int RESULT_SIGN_IN_SUCCESS = 1;
  static constexpr int RESULT_SIGN_IN_FAIL = 2;

 protected:
  void StartHook() override;
  /// Starts an attempt behind the loading overlay: `SignIn(&AccountManager::SignInGoogle)`.
  void SignIn(void (AccountManager::*begin)());
};

}  // namespace Tovu
