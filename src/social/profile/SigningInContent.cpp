/*
 * Ends the dialog body with a result once the account manager reports how a sign-in went, and
 * takes down the loading overlay that `SignIn` put up.
 */
#include "social/profile/SigningInContent.h"

#include "Tovu/overlays/BriskoLoading.h"
#include "backend/account/AccountManager.h"
#include "core/Managers.h"

namespace Tovu {

void SigningInContent::StartHook() {
  DialogContent::StartHook();
  Managers::Account->OnSignInChanged.Add(this, [this](AccountManager::SignInResult result) {
    BriskoLoading::Dismiss();
    // Every result other than `Fail` closes the body as a success.
    Dismiss(result == AccountManager::SignInResult::Fail ? RESULT_SIGN_IN_FAIL : RESULT_SIGN_IN_SUCCESS);
  });
}

void SigningInContent::SignIn(void (AccountManager::*begin)()) {
  BriskoLoading::Show(Object()->Parent());
  (Managers::Account.Get()->*begin)();
}

}  // namespace Tovu
