#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/IGameManager.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

/// The player's dictionary (level, items, purchases), saved in the background at the end of each frame that changed it.
/// Alone it is a local store; SyncDataManager adds the exchange with the server.
class BaseSyncDataManager : public engine::Component, public IGameManager {
 public:
  using Value = nlohmann::json;
  using SyncCallback = std::function<void(bool succeeded)>;

  /// Decides how the server's copy and the device's become one.
  class IConflictResolver {
   public:
    virtual ~IConflictResolver() = default;
    /// Leaves the merged state in `localData` and returns what the server lacks; null or empty for nothing.
    virtual Value MergeData(const std::string& clientVersion, const Value& serverData, Value& localData) = 0;
  };

  static constexpr const char* DATA_FILE_NAME = "sync_data";
  static constexpr const char* BACKUP_FILE_NAME = "sync_data.bak";
  /// The preference that mirrors the primary value, so that progress outlives the loss of both files.
  static constexpr const char* PREFS_PRIMARY_KEY_SYNC = "_PrimaryKey_Sync";

  int UploadIntervalSeconds = 300;
  /// The key whose value never decreases. Set it before Startup.
  std::string PrimaryKey;
  /// Raised after a synchronisation and after DeleteAll.
  engine::Event<> OnDataUpdated;

  void Startup() override;
  virtual void SyncWithServer(SyncCallback callback = {});
  virtual void UploadIfDirty() {}
  /// The device is about to leave its account: the last chance to upload.
  virtual void UploadBeforeSignOut() {}
  /// The device now acts for another account, whose data it has not seen.
  virtual void OnAccountChanged() {}
  /// Forgets everything, on the disk too.
  virtual void DeleteAll();
  void RegisterConflictResolver(std::unique_ptr<IConflictResolver> resolver) { _resolver = std::move(resolver); }

  const Value& Data() const { return _data; }
  std::optional<Value> GetValue(const std::string& key) const;
  /// Ignores a primary value below the stored one.
  void SetValue(const std::string& key, Value value);
  void InitValueIfNotExist(const std::string& key, Value value);
  std::string GetString(const std::string& key, const std::string& def = "") const;
  void SetString(const std::string& key, const std::string& value) { SetValue(key, value); }
  int GetInt(const std::string& key, int def = 0) const;
  std::optional<int64_t> GetLong(const std::string& key) const;
  void SetInt(const std::string& key, int value) { SetValue(key, value); }
  void IncreaseBy(const std::string& key, int delta) { SetValue(key, int64_t{GetInt(key)} + delta); }

  // A set is a list of integers.
  void AddSetMember(const std::string& key, int64_t value);
  void RemoveSetMember(const std::string& key, int64_t value);
  bool IsSetMember(const std::string& key, int64_t value) const;
  std::optional<Value> GetSetMembers(const std::string& key) const;
  bool TryGetSetMembers(const std::string& key, Value& list, bool& hasKey) const;

  // Nested dictionaries.
  std::optional<Value> GetDictionary(const std::string& key) const;
  std::optional<Value> GetDictionaryMember(const std::string& key, const std::string& field) const;
  int GetDictionaryIntMember(const std::string& key, const std::string& field, int def = 0) const;
  void SetDictionaryMember(const std::string& key, const std::string& field, Value value);
  void IncreaseDictionaryMember(const std::string& key, const std::string& field, int delta);
  void RemoveDictionaryMember(const std::string& key, const std::string& field);

  bool AutoSave() const { return _autoSave; }
  void SetAutoSave(bool autoSave);
  /// Starts writing the changes at once, so that they reach the disk before anything that is stored after this call.
  void SaveFirst();
  bool IsWriting() const { return _isWriting; }

 protected:
  void SaveToDisk();
  void SetDirty(bool flag) { _isDirty = flag; }

  Value _data = Value::object();
  std::unique_ptr<IConflictResolver> _resolver;
  /// Some change has not been accepted by the server yet.
  bool _hasLocalChange = false;
  /// Tells whether anything changed between two moments.
  uint64_t _changeCount = 0;

 private:
  void LoadData();
  void NotifyChanged();
  engine::Task<> SaveToDiskAsync();
  void StartWrite();
  void SaveAtQuit();
  int PrefsPrimaryValue();
  void RaisePrefsPrimaryValue(int value);

  bool _autoSave = true;
  /// Some change has not been handed to a write yet.
  bool _isDirty = false;
  engine::Task<> _save;
  bool _isWriting = false;
  /// What the data file is known to hold, whole: the next backup. Empty when nothing is known.
  std::string _savedText;
  /// Tells a write that ends whether its file has been deleted since.
  int _deletionCount = 0;
  int _cachedPrefsPrimaryValue = -1;
};
