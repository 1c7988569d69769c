#pragma once

#include "core/IGameManager.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace platform {
class AppUpdateService;
struct AppUpdateInfo;
}  // namespace platform

/// Downloads a newer version through the store, once per version, when remote configuration switches that on.
class StoreUpdateManager : public engine::Component, public IGameManager {
 public:
  /// A newer version waits to be installed.
  bool IsDownloadReady = false;

  void Startup() override;
  /// Installs the download and restarts. Does nothing while the in-app update is off.
  void SendAppInstall();

 private:
  engine::Routine SetUp();
  void OnUpdateInfo(const platform::AppUpdateInfo& info);
  void Download();

  platform::AppUpdateService* _appUpdateMgr = nullptr;
  bool _isOpenUpdate = false;
};
