/*
 * Offers a retry or the way home after a lost level. Both buttons first ask Choose, and the retry
 * then needs a life before it replays.
 */
#include "level_screens/fail/LoseConfirmPanel.h"

#include "backend/data/UserDataManager.h"
#include "board/GameData.h"
#include "core/ScreenHelpers.h"
#include "core/scenes/ZezozUdozuDivovar.h"
#include "economy/lives/BaseHeartManager.h"
#include "engine/tasks/Waits.h"
#include "level/GameController.h"
#include "level_screens/ToolManager.h"

using namespace engine;

ENGINE_COMPONENT(LoseConfirmPanel);

void LoseConfirmPanel::OnCreate() {
  BindButton("RetryButton", &LoseConfirmPanel::OnRetryBtnClick);
  _closeBtn = BindButton("CloseBtn", &LoseConfirmPanel::EnterHome);
}

void LoseConfirmPanel::OnStart() {
  LogLevelEvent("Try_again_show");
  PlaySound(AudioEffects::Fail);
  RevealLater(_closeBtn, 0.3f);
  ShowLevel();
}

void LoseConfirmPanel::OnRetryBtnClick() {
  if (!Choose()) return;
  LogLevelEvent("Try_again_click");
  Vibrate();
  // Checked before the retry is counted, so a player without lives is handed over with the count
  // unchanged.
  if (!Managers::Heart->IsHeartEnough()) {
    HandOver(ResourceUtils::NO_HEART_PANEL, 0.1f, 0.1f);
    return;
  }
  Managers::UserData->SetRetryCount(Managers::UserData->RetryCount() + 1);
  // The boosters have just been chosen here.
  Managers::ToolMgr->NeedShowBoosterPanel = false;
  // Comes after the flag is cleared, because the opening sequence of the new try reads it.
  GameController::Current->ReplayWidthAd();
  ClosePanel();
}

Task<> LoseConfirmPanel::EnterHome() {
  // A refused choice ends here, before the button fades or the event is logged.
  if (!Choose()) co_return;
  FadeAway(_closeBtn);
  LogLevelEvent("Try_again_home");
  Vibrate();
  co_await Seconds(0.05f);
  ZezozUdozuDivovar::EnterHomeScene();
}
