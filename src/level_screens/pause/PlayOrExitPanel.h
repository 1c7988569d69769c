#pragma once

#include "level_screens/LevelPopup.h"

/// A pop-up on the way out of a level. Its play and close buttons go back to the board.
class PlayOrExitPanel : public LevelPopup {
 protected:
  void OnCreate() override;
  /// Spends a life, if there is one, and the win streak, and hands over to the lose pop-up.
  void LeaveLevel();

 private:
  /// The exit button has been chosen.
  virtual void OnExit() = 0;

  void OnPlayBtnClick();
  void OnExitBtnClick();
};
