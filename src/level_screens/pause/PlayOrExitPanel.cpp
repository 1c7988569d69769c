/*
 * Gives the exit pop-ups their shared buttons: play and close shut the panel, while exit is left
 * to the subclass.
 */
#include "level_screens/pause/PlayOrExitPanel.h"

#include "home/HomeController.h"
#include "level_screens/LevelRewards.h"

using namespace engine;

void PlayOrExitPanel::OnCreate() {
  BindButton("BtnPlay", &PlayOrExitPanel::OnPlayBtnClick);
  BindButton("CloseBtn", &PlayOrExitPanel::OnPlayBtnClick);
  BindButton("BtnExit", &PlayOrExitPanel::OnExitBtnClick);
}

void PlayOrExitPanel::OnPlayBtnClick() {
  if (!Choose()) return;
  Vibrate();
  ClosePanel();
}

void PlayOrExitPanel::OnExitBtnClick() {
  if (!Choose()) return;
  Vibrate();
  OnExit();
}

void PlayOrExitPanel::LeaveLevel() {
  LevelRewards::Forfeit();
  HomeController::OnLevelExit();
  // The key is asked for after the forfeit, so the pop-up is picked once the loss is booked.
  HandOver(LevelRewards::LosePanelKey(), 0.2f, 0);
}
