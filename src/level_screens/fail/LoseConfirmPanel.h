#pragma once

#include "level_screens/LevelPopup.h"

/// The level is lost or left, and its life is spent. Offers another try, or the way home.
class LoseConfirmPanel : public LevelPopup {
 private:
  void OnCreate() override;
  void OnStart() override;

  void OnRetryBtnClick();
  engine::Task<> EnterHome();

  ButtonRef _closeBtn;
};
