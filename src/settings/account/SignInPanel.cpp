/*
 * Starts the login that the player picks and shows how it ended. Each login button goes through
 * `SignIn`, which puts up a loading overlay and calls the chosen method of the account manager.
 * The outcome does not come back from that call but through `OnSignInChanged`, which takes the
 * overlay down.
 */
#include "settings/account/SignInPanel.h"

#include "Tovu/panels/Panel.h"
#include "core/Managers.h"
#include "core/utils/Utils.h"
#include "settings/DialogUtils.h"
#include "settings/account/SignSuccessPanel.h"

ENGINE_COMPONENT(SignInPanel);

void SignInPanel::OnCreate() {
  OnClickOf("CloseBtn").Add(this, &SignInPanel::Close);
  OnClickOf("AppleBtn").Add(this, [this] { SignIn(&AccountManager::SignInApple); });
  OnClickOf("FacebookBtn").Add(this, [this] { SignIn(&AccountManager::SignInFacebook); });
  OnClickOf("GoogleBtn").Add(this, [this] { SignIn(&AccountManager::SignInGoogle); });
  Find("Bg/AppleBtn")->SetActive(AccountManager::IsSignInAppleSupported());
  // One subscription serves all the logins, so it is made here and not in `SignIn`, where each try
  // would add another.
  Managers::Account->OnSignInChanged.Add(this, &SignInPanel::OnSignInChanged);
}

void SignInPanel::SignIn(void (AccountManager::*login)()) {
  // Stored before the login starts, so that a result that comes at once finds the overlay to
  // remove.
  _loading = Utils::ShowLoadingPanel();
  (*Managers::Account.*login)();
}

void SignInPanel::OnSignInChanged(AccountManager::SignInResult result) {
  Panel::DestroyPanel(_loading);
  if (result == AccountManager::SignInResult::Fail) {
    Brisko::Dialog::DialogUtils::ShowError("Language", "Sign-SignFail_Content");
  } else {
    // Reached by every result but `Fail`, so also when the login worked but the progress was not
    // synchronised.
    SignSuccessPanel::Show(result);
  }
}
