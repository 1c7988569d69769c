#pragma once

#include "engine/scene/Component.h"

/// Hands an invitation with the game's web address to the share sheet.
class SharePanel : public engine::Component {
  void OnStart() override;
  void OnCloseBtnClicked();
  void OnClaimBtnClicked();
  static void StartShare();
};
