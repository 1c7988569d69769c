/*
 * Flips the row's setting on a tap and reads it back, so the marks follow the setting and not the
 * tap.
 */
#include "settings/rows/SwitchRows.h"

ENGINE_COMPONENT(Settings_SoundBtn);
ENGINE_COMPONENT(Settings_MusicBtn);
ENGINE_COMPONENT(Settings_VibrationBtn);

void SwitchRow::OnStart() {
  SettingsRow::OnStart();
  ShowMarks();
}

void SwitchRow::OnClickButton() {
  _setting.Flip();
  ShowMarks();
}

void SwitchRow::ShowMarks() {
  Find("ToggleOn")->SetActive(_setting.IsOn());
  Find("ToggleOff")->SetActive(!_setting.IsOn());
}
