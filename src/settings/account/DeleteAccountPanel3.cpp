/*
 * Sends the deletion request behind a loading overlay and waits for its answer in a callback.
 * Success starts the game afresh, while failure removes the overlay and shows an error above the
 * panel, whose buttons still work for another try.
 */
#include "settings/account/DeleteAccountPanel3.h"

#include "Tovu/dialogs/ErrorDialogContent.h"
#include "Tovu/panels/Panel.h"
#include "backend/account/AccountManager.h"
#include "core/Managers.h"
#include "core/utils/Utils.h"

ENGINE_COMPONENT(DeleteAccountPanel3);

void DeleteAccountPanel3::OnCreate() {
  OnClickOf("YesBtn").Add(this, &DeleteAccountPanel3::DeleteAccount);
  OnClickOf("CancelBtn").Add(this, &DeleteAccountPanel3::Close);
}

void DeleteAccountPanel3::DeleteAccount() {
  // The overlay is created while the callback is being built, hence before the request starts. The
  // callback holds nothing of the panel itself.
  Managers::Account->DeleteAccount([loading = Utils::ShowLoadingPanel()](bool isDeleted) {
    // The overlay goes with the scene.
    if (isDeleted) return StartAfresh();
    Panel::DestroyPanel(loading);
    Tovu::ErrorDialogContent::ShowWithDefaultDialog(Utils::GetCurrentUiCanvas());
  });
}
