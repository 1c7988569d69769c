#pragma once

#include "core/scenes/PrivacyPanel.h"

/// The privacy panel whose text links to the game's own policy and terms.
class RorivPrivacyPanel : public PrivacyPanel {
 private:
  void OnCreate() override;
};
