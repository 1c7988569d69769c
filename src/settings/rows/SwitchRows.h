#pragma once

#include "settings/SettingSwitch.h"
#include "settings/rows/SettingsRow.h"

/// A row that flips a setting, and shows its child "ToggleOn" or "ToggleOff" for it.
class SwitchRow : public SettingsRow {
 public:
  void OnClickButton() override;

 protected:
  explicit SwitchRow(const SettingSwitch& setting) : _setting(setting) {}

 private:
  void OnStart() override;
  void ShowMarks();

  const SettingSwitch& _setting;
};

/// Switches the sound effects.
class Settings_SoundBtn : public SwitchRow {
 public:
  Settings_SoundBtn() : SwitchRow(SettingSwitch::SOUND) {}
};

/// Switches the music.
class Settings_MusicBtn : public SwitchRow {
 public:
  Settings_MusicBtn() : SwitchRow(SettingSwitch::MUSIC) {}
};

/// Switches vibration.
class Settings_VibrationBtn : public SwitchRow {
 public:
  Settings_VibrationBtn() : SwitchRow(SettingSwitch::VIBRATION) {}
};
