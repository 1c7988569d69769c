#pragma once

#include <functional>
#include <string>

namespace platform {

enum class AppUpdateStatus { Unknown, Downloaded, Failed, Canceled };

const char* ToString(AppUpdateStatus status);

/// What the store knows of a newer version.
struct AppUpdateInfo {
  /// The store's error code; empty on success.
  std::string Error;
  AppUpdateStatus Status = AppUpdateStatus::Unknown;
  bool IsFlexibleUpdateAllowed = false;
  int AvailableVersionCode = 0;
};

/// The app store's in-app update. Answers come on the main thread, in a later frame.
class AppUpdateService {
 public:
  virtual ~AppUpdateService() = default;

  virtual void GetAppUpdateInfo(std::function<void(AppUpdateInfo)> done) = 0;
  /// Downloads in the background while the game goes on. No asset pack is deleted to make room.
  virtual void StartFlexibleUpdate(std::function<void(AppUpdateStatus)> done) = 0;
  /// Installs the download and restarts the app, so only a failure is reported.
  virtual void CompleteUpdate(std::function<void(std::string error)> failed) = 0;
};

AppUpdateService& AppUpdates();

}  // namespace platform
