/*
 * Shows whether an account is signed in and opens the sign panel on a tap. `UpdateUI` sets the
 * title, its height, the subtitle and both arrows for either state, so it can run again after a
 * change. A tap only opens the panel and doesn't refresh the row.
 */
#include "settings/rows/Settings_SignBtn.h"

#include "backend/account/AccountManager.h"
#include "core/ScreenHelpers.h"
#include "settings/DialogUtils.h"

namespace {

/// How far the title moves up to make room for the subtitle.
constexpr float TITLE_RISE = 13;

}  // namespace

ENGINE_COMPONENT(Settings_SignBtn);

void Settings_SignBtn::OnStart() {
  SettingsRow::OnStart();
  UpdateUI();
}

void Settings_SignBtn::UpdateUI() {
  const bool isSignedIn = Managers::Account->IsSignedIn();
  SetLocalizedString(Find("Text"), "Settings", isSignedIn ? "Setting-SignOut" : "Setting-SignIn");
  // Zero puts the title back when there is no subtitle under it.
  SetLocalY(Find("Text"), isSignedIn ? TITLE_RISE : 0);
  Find("Subtitle")->SetActive(isSignedIn);
  if (isSignedIn) SetLocalizedString(Find("Subtitle"), "Settings", "Setting-SignOutContent");
  Find("Arrow")->SetActive(!isSignedIn);
  Find("SignOutArrow")->SetActive(isSignedIn);
}

void Settings_SignBtn::OnClickButton() {
  AddressableUtils::AsyncLoadAsSceneObject(Brisko::Dialog::DialogUtils::SignPanel(), Utils::GetCurrentUiCanvas());
}
