/*
 * Describes each switch by a getter, a setter and two event names, so that one Flip serves them
 * all. The values live in the user data manager, and a switch holds no state of its own.
 */
#include "settings/SettingSwitch.h"

#include "backend/analytics/AnalyticsManager.h"
#include "backend/data/UserDataManager.h"
#include "core/Managers.h"

using Data = BaseUserDataManager;

const SettingSwitch SettingSwitch::SOUND{&Data::IsSoundOn, &Data::SetIsSoundOn, "Setting_sound_on",
                                         "Setting_sound_off"};
const SettingSwitch SettingSwitch::MUSIC{&Data::IsMusicOn, &Data::SetIsMusicOn, "Setting_music_on",
                                         "Setting_music_off"};
const SettingSwitch SettingSwitch::VIBRATION{&Data::IsVibrate, &Data::SetIsVibrate, "Setting_vibrate_on",
                                             "Setting_vibrate_off"};

bool SettingSwitch::IsOn() const { return (*Managers::UserData.*Get)(); }

void SettingSwitch::Flip() const {
  (*Managers::UserData.*Set)(!IsOn());
  // IsOn is read again after the change, so the event names the new state: flipping sound from on
  // to off logs "Setting_sound_off".
  Managers::Analytics->LogEvent(IsOn() ? OnEvent : OffEvent);
}
