#pragma once

#include "settings/account/AccountPanel.h"

/// Asks before signing out, which starts the game anew on this device.
class SignOutPanel : public AccountPanel {
 private:
  void OnCreate() override;
  void OnLater();
  void OnSignOut();
};
