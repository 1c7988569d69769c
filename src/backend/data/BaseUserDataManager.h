#pragma once

#include <string>

#include "backend/data/UserDataKeys.h"
#include "core/IGameManager.h"
#include "engine/scene/Component.h"

/// What any game remembers per device, as typed properties over the preferences store. It keeps no copy of any value.
/// Time stamps are unix seconds, and 0 means never.
class BaseUserDataManager : public engine::Component, public IGameManager {
 public:
  int GetInt(const std::string& key, int def = 0) const;
  void SetInt(const std::string& key, int value);
  /// From 0 to a limit that no player reaches, so that a damaged value cannot overflow what is worked out from it.
  int GetCount(const std::string& key, int def = 0) const;
  bool GetBool(const std::string& key, bool def = false) const { return GetInt(key, def) != 0; }
  void SetBool(const std::string& key, bool value) { SetInt(key, value); }
  std::string GetString(const std::string& key, const std::string& def = "") const;
  void SetString(const std::string& key, const std::string& value);

  /// Empties the whole store.
  void DeleteAll();
  /// Forgets what belonged to the account, and counts this launch as the first.
  virtual void ResetAfterSignOut();

  // The player's state, as the feedback forms send it.
  virtual std::string GetFeedbackExtraInfo() const = 0;
  virtual std::string GetFeedbackValueProperties() const = 0;
  virtual std::string GetFeedbackStatusProperties() const = 0;
  virtual std::string GetFeedbackTimeProperties() const = 0;

  // Settings. Setting one applies it too.
  bool IsSoundOn() const { return IsSwitchedOn(UserDataKeys::Sound); }
  void SetIsSoundOn(bool value);
  bool IsMusicOn() const { return IsSwitchedOn(UserDataKeys::Music); }
  void SetIsMusicOn(bool value);
  bool IsVibrate() const { return IsSwitchedOn(UserDataKeys::Vibrate); }
  void SetIsVibrate(bool value);

  // Launches.
  int FirstLaunchTime() const { return GetInt(UserDataKeys::FirstLaunchTime); }
  void SetFirstLaunchTime(int value) { SetInt(UserDataKeys::FirstLaunchTime, value); }
  int LastLaunchTime() const { return GetInt(UserDataKeys::LastLaunchTime); }
  void SetLastLaunchTime(int value) { SetInt(UserDataKeys::LastLaunchTime, value); }
  int LastRetentionDay() const { return GetInt(UserDataKeys::LastRetentionDay); }
  void SetLastRetentionDay(int value) { SetInt(UserDataKeys::LastRetentionDay, value); }
  int LoginDays() const { return GetCount(UserDataKeys::LoginDays); }
  void SetLoginDays(int value);
  int StreakLoginDays() const { return GetCount(UserDataKeys::StreakLoginDays); }
  void SetStreakLoginDays(int value) { SetInt(UserDataKeys::StreakLoginDays, value); }
  int MaxStreakLoginDays() const { return GetCount(UserDataKeys::MaxStreakLoginDays); }
  void SetMaxStreakLoginDays(int value) { SetInt(UserDataKeys::MaxStreakLoginDays, value); }
  std::string InstallVersion() const { return GetString(UserDataKeys::InstallVersion); }
  void SetInstallVersion(const std::string& value) { SetString(UserDataKeys::InstallVersion, value); }
  std::string LastLoginVersion() const { return GetString(UserDataKeys::LastLoginVersion, "1.0.0"); }
  void SetLastLoginVersion(const std::string& value) { SetString(UserDataKeys::LastLoginVersion, value); }

  // Prompts and guides.
  bool RateUsEnabled() const { return IsSwitchedOn(UserDataKeys::RateUsEnabled); }
  void SetRateUsEnabled(bool value) { SetBool(UserDataKeys::RateUsEnabled, value); }
  bool IsAcceptPrivacy() const { return true; }
  void SetIsAcceptPrivacy(bool value) { SetBool(UserDataKeys::AcceptPrivacy, value); }
  int LastPushShowTime() const { return GetInt(UserDataKeys::LastPushShowTime); }
  void SetLastPushShowTime(int value) { SetInt(UserDataKeys::LastPushShowTime, value); }
  int PushGuideShowCount() const { return GetCount(UserDataKeys::PushGuideShowCount); }
  void SetPushGuideShowCount(int value) { SetInt(UserDataKeys::PushGuideShowCount, value); }
  int LastAttState() const { return GetInt(UserDataKeys::LastAttState); }
  void SetLastAttState(int value) { SetInt(UserDataKeys::LastAttState, value); }
  bool IsAttGuideShow() const { return GetBool(UserDataKeys::IsAttGuideShow); }
  void SetIsAttGuideShow(bool value) { SetBool(UserDataKeys::IsAttGuideShow, value); }
  bool IsAttRewardClaim() const { return GetBool(UserDataKeys::IsAttRewardClaim); }
  void SetIsAttRewardClaim(bool value) { SetBool(UserDataKeys::IsAttRewardClaim, value); }
  int LastAttShowTime() const { return GetInt(UserDataKeys::LastAttShowTime); }
  void SetLastAttShowTime(int value) { SetInt(UserDataKeys::LastAttShowTime, value); }
  int AttGuideShowCount() const { return GetCount(UserDataKeys::AttGuideShowCount); }
  void SetAttGuideShowCount(int value) { SetInt(UserDataKeys::AttGuideShowCount, value); }

  // Ads and the profile.
  bool IsRemoveAds() const { return GetBool(UserDataKeys::IsRemoveAds); }
  void SetIsRemoveAds(bool value) { SetBool(UserDataKeys::IsRemoveAds, value); }
  int ChangeNameCount() const { return GetCount(UserDataKeys::ChangeNameCount); }
  void SetChangeNameCount(int value) { SetInt(UserDataKeys::ChangeNameCount, value); }
  /// What the ads shown on this device have earned.
  double AdLTV() const;

 protected:
  virtual void OnLoginDayChanged() {}

 private:
  bool IsSwitchedOn(const std::string& key) const { return GetInt(key, 1) == 1; }
};
