#pragma once

#include <map>
#include <string>

#include "core/IGameManager.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

/// Asks for the notification permission, tells the server how to reach this device, and acts on opened messages.
class PushManager : public engine::Component, public IGameManager {
 public:
  enum class PUSH_AUTH_STATUS { UNKNOWN = 0, REJECTED = -1, GRANTED = 1 };

  void Startup() override;

  bool IsPushPermissionAllow() const;
  /// Prompts only where the system needs it, and three times at most.
  engine::Task<bool> RequestAndroidNotificationPermission();
  /// Opens the system's notification settings for the game.
  void OpenSetting();

  void UploadUserInfo();
  void OnCloudMessageTokenReceived(const std::string& token);
  void OnApplePushTokenReceived(const std::string& token);
  void OnCloudAnalyticsIdFetched();
  void HandleNotification(const std::map<std::string, std::string>& userInfo);

  std::string CloudPushToken() const;
  std::string ApplePushToken() const;
  /// An upload was started and not accepted.
  bool IsDataDirty() const;
  bool IsCloudIdUploaded() const;
  int PermissionRequestCount() const;

 private:
  engine::Task<> UploadUserInfoInternal();
  void StoreToken(const std::string& key, const std::string& token);
};
