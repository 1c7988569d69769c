#pragma once

#include "level_screens/LevelPopup.h"

/// The developers' pop-up. What it shows lies wholly in its template.
class CheatPanel : public LevelPopup {
 private:
  void OnCreate() override { BindButton("CloseBtn", &CheatPanel::OnCloseClick); }
};
