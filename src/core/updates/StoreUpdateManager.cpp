/*
 * Checks at start-up whether the store has a newer version and downloads it. `Startup` begins
 * `SetUp`, which waits for the remote configuration; the store's answers then arrive in callbacks.
 * `IsDownloadReady` is set once a download is complete, and `SendAppInstall` finishes the update.
 */
#include "core/updates/StoreUpdateManager.h"

#include "backend/analytics/AnalyticsManager.h"
#include "backend/cloud/CloudServicesManager.h"
#include "backend/data/UserDataManager.h"
#include "core/Managers.h"
#include "platform/services/AppUpdateService.h"

using namespace engine;
using platform::AppUpdateInfo;
using platform::AppUpdateStatus;

void StoreUpdateManager::Startup() {
  Log::Info("Google Update Manager starting...");
  SetUp();
  // Reported without waiting for `SetUp`, so a slow remote configuration does not hold this
  // manager back.
  _status = ManagerStatus::Started;
}

Routine StoreUpdateManager::SetUp() {
  co_await Until([] { return Managers::CloudServices->IsRemoteConfigReady(); });
  _isOpenUpdate = Managers::CloudServices->GetIntRemoteConfig("In_app_updates") > 0;
  if (!_isOpenUpdate) co_return;
  _appUpdateMgr = &platform::AppUpdates();
  // The answer may come after this component is gone, so the callback holds a handle and tests it,
  // not a bare `this`.
  _appUpdateMgr->GetAppUpdateInfo([self = Handle<StoreUpdateManager>(this)](const AppUpdateInfo& info) {
    if (self) self->OnUpdateInfo(info);
  });
}

void StoreUpdateManager::OnUpdateInfo(const AppUpdateInfo& info) {
  if (!info.Error.empty()) {
    Log::Warning("Google Update Fail on Check, error: {}", info.Error);
  } else if (info.Status == AppUpdateStatus::Downloaded) {
    // The download was already complete when the check was made, so there is nothing to fetch.
    IsDownloadReady = true;
  } else if (info.IsFlexibleUpdateAllowed &&
             Managers::UserData->LastShowStoreUpdateCode() < info.AvailableVersionCode) {
    Managers::Analytics->LogEvent("google_update_show");
    // Stored before the download starts, so a version is tried once even if its download fails:
    // with 120 stored, 120 is passed over and 121 is taken.
    Managers::UserData->SetLastShowStoreUpdateCode(info.AvailableVersionCode);
    Download();
  }
}

void StoreUpdateManager::Download() {
  _appUpdateMgr->StartFlexibleUpdate([self = Handle<StoreUpdateManager>(this)](AppUpdateStatus status) {
    if (status != AppUpdateStatus::Downloaded) {
      Log::Warning("Google Update Fail On Download, Status: {}", ToString(status));
    } else if (self) {
      self->IsDownloadReady = true;
    }
  });
}

void StoreUpdateManager::SendAppInstall() {
  // `_appUpdateMgr` is set only when this flag is on, so the test also guards the pointer used
  // below.
  if (!_isOpenUpdate) return;
  _appUpdateMgr->CompleteUpdate(
      [](const std::string& error) { Log::Warning("Google Update Fail on Complete, error: {}", error); });
}
