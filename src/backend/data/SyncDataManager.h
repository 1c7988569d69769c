#pragma once

#include <optional>
#include <string>

#include "backend/data/BaseSyncDataManager.h"

/// Keeps the dictionary of an account that is bound to a login in step with the server's copy.
class SyncDataManager : public BaseSyncDataManager {
 public:
  static constexpr int RESULT_OK = 0;
  /// The server holds newer data, which must be fetched and merged first.
  static constexpr int RESULT_DATA_IS_OLD = 40001001;
  static constexpr const char* CLIENT_VERSION_KEY = "clientVersion";

  /// Fetches, merges and uploads what the server lacks. `callback` does not wait for that upload.
  void SyncWithServer(SyncCallback callback = {}) override;
  void UploadIfDirty() override;
  void UploadBeforeSignOut() override;
  void OnAccountChanged() override;
  void DeleteAll() override;

 private:
  struct ServerCopy {
    Value Data;
    std::string ClientVersion;
  };

  engine::Task<> SyncDataInternal(SyncCallback callback);
  engine::Task<std::optional<ServerCopy>> FetchServerData();
  /// False when the two sides cannot be merged.
  bool ApplyServerCopy(const ServerCopy& copy);
  Value MergeData(const std::string& clientVersion, const Value& serverData, Value& localData);
  engine::Task<> UploadServer(Value data);
  engine::Task<> CheckLocalChanges();

  bool _isSyncing = false;
  bool _needFetchServerData = true;
  bool _didScheduleUpdate = false;
  /// Rises with each change of account. An answer to a request of an earlier one is ignored.
  int _accountEpoch = 0;
};
