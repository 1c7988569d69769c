/*
 * Opens the panel, fills in the text that suits the result, and on OK reloads the scene without
 * the level that was in play.
 */
#include "settings/account/SignSuccessPanel.h"

#include "Tovu/panels/ChoiceLock.h"
#include "board/GameData.h"
#include "core/ScreenHelpers.h"
#include "core/scenes/ZezozUdozuDivovar.h"

ENGINE_COMPONENT(SignSuccessPanel);

engine::Task<> SignSuccessPanel::Show(AccountManager::SignInResult result) {
  const auto panel = co_await AddressableUtils::Open<SignSuccessPanel>(ResourceUtils::SIGN_SUCCESS_PANEL);
  panel->SetContent(result);
}

void SignSuccessPanel::SetContent(AccountManager::SignInResult result) {
  // Anything but `Success` gets the text about failed synchronisation. A failed login must be
  // sorted out by the caller, as `SignInPanel` does.
  const bool isSynchronised = result == AccountManager::SignInResult::Success;
  SetLocalizedString(Find("Bg/Content"), isSynchronised ? "Sign-SignSuc_Content" : "SignIn-SyncFailContent");
}

void SignSuccessPanel::OnOk() {
  if (!ChoiceLock::Take(Object())) return;
  // Dropped before the reload, or the scene could take up the level from before the login. Unlike
  // `StartAfresh`, this leaves the tools alone.
  GameData::ClearCurrent();
  ZezozUdozuDivovar::ReloadScene();
}
