#pragma once

#include "level_screens/pause/PlayOrExitPanel.h"

/// Holds the level, switches music, sound and vibration, and leads to the settings or out of the level.
class RorivPausePanel : public PlayOrExitPanel {
 private:
  struct Setting;

  void OnStart() override;
  void OnExit() override;

  void Flip(const Setting& setting);
  void UpdateBtnState(const Setting& setting);
  void CheckRTL();
  void OnSettingBtnClick();
};
