#pragma once

#include "level_screens/LevelPopup.h"

/// Before a level: shows the win-streak booster and lets the player choose the others. Closing it plays too.
class BoosterPanel : public LevelPopup {
 private:
  void OnStart() override;

  void ShowLily();
  void SetLilyLocked();
  void OnInfoBtnClick();
  void OnPlayClick();
  void OnCloseClick();
};
