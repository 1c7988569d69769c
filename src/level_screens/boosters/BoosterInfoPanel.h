#pragma once

#include "level_screens/LevelPopup.h"

/// Explains what each level of the win streak gives.
class BoosterInfoPanel : public LevelPopup {
 private:
  void OnCreate() override;
};
