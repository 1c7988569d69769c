/*
 * Gives the account pop-ups their way out, and the restart that must follow once the device has
 * lost its account.
 */
#include "settings/account/AccountPanel.h"

#include "Tovu/panels/ChoiceLock.h"
#include "Tovu/panels/Panel.h"
#include "board/GameData.h"
#include "core/Managers.h"
#include "core/scenes/ZezozUdozuDivovar.h"
#include "level_screens/ToolManager.h"

void AccountPanel::Close() {
  // The result is ignored on purpose: an answer such as the yes of `DeleteAccountPanel1` has
  // already taken the lock, and the panel must still go.
  ChoiceLock::Take(Object());
  Panel::DestroyPanel(Object());
}

void AccountPanel::StartAfresh() {
  // The level and the tools are reset before the reload, so that the new scene is built from them.
  GameData::ClearCurrent();
  Managers::ToolMgr->InitTool();
  ZezozUdozuDivovar::ReloadScene();
}
