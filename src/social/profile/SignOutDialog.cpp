/*
 * Asks for confirmation before signing out. Cancelling only dismisses the dialog, while confirming
 * signs the account out, resets the game data and the tools, and reloads the scene.
 */
#include "social/profile/SignOutDialog.h"

#include "Tovu/panels/ChoiceLock.h"
#include "backend/account/AccountManager.h"
#include "board/GameData.h"
#include "core/Managers.h"
#include "core/scenes/ZezozUdozuDivovar.h"
#include "engine/ui/Button.h"
#include "level_screens/ToolManager.h"

using namespace engine;

namespace Tovu {

ENGINE_COMPONENT(SignOutDialog);
ENGINE_COMPONENT(SignOutDialogContent);

void SignOutDialogContent::StartHook() {
  DialogContent::StartHook();
  Find<Button>("CancelBtn")->OnClick.Add(this, [this] { Dismiss(RESULT_CLOSE); });
  Find<Button>("SignOutBtn")->OnClick.Add(this, &SignOutDialogContent::OnClickSignOutButton);
}

/// The dialog stays until the scene goes.
void SignOutDialogContent::OnClickSignOutButton() {
  // The buttons remain on screen after the first tap, so without the lock another tap could sign
  // out again.
  if (!ChoiceLock::Take(Object())) return;
  Managers::Account->SignOut();
  GameData::ClearCurrent();
  Managers::ToolMgr->InitTool();
  // Comes last, so that the new scene is built after the account and the data have been reset.
  ZezozUdozuDivovar::ReloadScene();
}

}  // namespace Tovu
