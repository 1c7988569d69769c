/*
 * Passes reads and writes straight to the preferences store, so a value is current as soon as it
 * is set and there is no cache to refresh. The setters defined here for sound, music, vibration
 * and login days store the value first and then tell the part of the game that reacts to it.
 */
#include "backend/data/BaseUserDataManager.h"

#include <algorithm>

#include "ads/sdk/VyAdSdk.h"
#include "backend/analytics/AnalyticsManager.h"
#include "core/Managers.h"
#include "core/audio/AudioManager.h"
#include "core/device/VibrationManager.h"
#include "platform/Preferences.h"

using platform::Prefs;

int BaseUserDataManager::GetInt(const std::string& key, int def) const { return Prefs().GetInt(key, def); }

void BaseUserDataManager::SetInt(const std::string& key, int value) { Prefs().SetInt(key, value); }

int BaseUserDataManager::GetCount(const std::string& key, int def) const {
  constexpr int MAX_COUNT = 100'000'000;
  // A stored -5 reads as 0 and 2000000000 as 100000000. The default is clamped as well, and the
  // stored value stays as it was.
  return std::clamp(GetInt(key, def), 0, MAX_COUNT);
}

std::string BaseUserDataManager::GetString(const std::string& key, const std::string& def) const {
  return Prefs().GetString(key, def);
}

void BaseUserDataManager::SetString(const std::string& key, const std::string& value) { Prefs().SetString(key, value); }

void BaseUserDataManager::DeleteAll() {
  Prefs().DeleteAll();
  // Has to follow the deletion, which would otherwise remove this key too.
  SetIsAcceptPrivacy(true);
  Prefs().Save();
}

void BaseUserDataManager::ResetAfterSignOut() {
  using Keys = UserDataKeys;
  // Keys not listed, such as InstallVersion, survive. Once deleted, the three switches read as on,
  // because IsSwitchedOn defaults to 1, and IsRemoveAds reads as false.
  for (const char* key :
       {Keys::FirstLaunchTime, Keys::LastLaunchTime, Keys::LastRetentionDay, Keys::LoginDays, Keys::StreakLoginDays,
        Keys::MaxStreakLoginDays, Keys::Sound, Keys::Music, Keys::Vibrate, Keys::IsRemoveAds, Keys::ChangeNameCount}) {
    Prefs().DeleteKey(key);
  }
  Managers::Analytics->TrackUserLaunchTime();
}

void BaseUserDataManager::SetIsSoundOn(bool value) {
  SetBool(UserDataKeys::Sound, value);
  Managers::Audio->IsSoundOn(value);
}

void BaseUserDataManager::SetIsMusicOn(bool value) {
  SetBool(UserDataKeys::Music, value);
  Managers::Audio->IsMusicOn(value);
}

void BaseUserDataManager::SetIsVibrate(bool value) {
  SetBool(UserDataKeys::Vibrate, value);
  Managers::Vibration->PlayTiny();
}

void BaseUserDataManager::SetLoginDays(int value) {
  SetInt(UserDataKeys::LoginDays, value);
  // Called after the store, so an override that reads LoginDays sees the new number, and called
  // even if the number did not change.
  OnLoginDayChanged();
}

double BaseUserDataManager::AdLTV() const { return VySdk::VyAdSdk::GetLtAdValue(); }
