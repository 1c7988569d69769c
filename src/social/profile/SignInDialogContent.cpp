/*
 * Connects three login buttons to the account manager's sign-in methods through the inherited
 * `SignIn`. Where signing in with Apple is not supported, that button is hidden and the layout
 * closes the gap.
 */
#include "social/profile/SignInDialogContent.h"

#include "backend/account/AccountManager.h"
#include "social/SocialUi.h"

using namespace engine;

namespace Tovu {

ENGINE_COMPONENT(SignInDialogContent);

Task<Handle<SignInDialogContent>> SignInDialogContent::Show(ObjectRef parent) {
  return AddressableUtils::Open<SignInDialogContent>(PATH, parent);
}

void SignInDialogContent::StartHook() {
  SigningInContent::StartHook();
  Find<Button>("TipsBg/FacebookButton")->OnClick.Add(this, [this] { SignIn(&AccountManager::SignInFacebook); });
  Find<Button>("TipsBg/AppleButton")->OnClick.Add(this, [this] { SignIn(&AccountManager::SignInApple); });
  Find<Button>("TipsBg/GoogleButton")->OnClick.Add(this, [this] { SignIn(&AccountManager::SignInGoogle); });
  if (!AccountManager::IsSignInAppleSupported()) HideAppleButton();
}

// Moves the Facebook button down by one pitch and takes the same height off the body, so a height
// of 800 would become 658.
void SignInDialogContent::HideAppleButton() {
  constexpr float BUTTON_PITCH = 142;
  Find("TipsBg/AppleButton")->SetActive(false);
  Find("TipsBg/FacebookButton")->AnchoredPosition.y -= BUTTON_PITCH;
  Object()->SizeDelta.y -= BUTTON_PITCH;
}

}  // namespace Tovu
