#pragma once

#include "settings/rows/SettingsRow.h"

/// Leads to signing in or out. It is labelled once, when the settings open.
class Settings_SignBtn : public SettingsRow {
 public:
  void OnClickButton() override;
  void UpdateUI();

 private:
  void OnStart() override;
};
