/*
 * Runs the exchange with the server: fetch its copy, merge it into the local dictionary, then
 * upload what the server lacks. A timer loop later sends further local changes, or starts a full
 * sync when a fetch is due. One request runs at a time, guarded by _isSyncing, and every wait for
 * an answer is followed by a check that the account is still the same.
 */
#include "backend/data/SyncDataManager.h"

#include "backend/account/AccountManager.h"
#include "backend/data/DefaultSyncDataResolver.h"
#include "backend/network/NetworkManager.h"
#include "core/Managers.h"
#include "core/utils/DictionaryExtension.h"
#include "core/utils/JsonUtils.h"

namespace {

constexpr const char* DATA_PATH = "accountData/v2";

}  // namespace

void SyncDataManager::SyncWithServer(SyncCallback callback) {
  SyncDataInternal(callback ? std::move(callback) : [](bool) {});
}

engine::Task<> SyncDataManager::SyncDataInternal(SyncCallback callback) {
  co_await engine::Until([] { return Managers::Account->IsStarted(); });
  // Without a login there is nothing to exchange, which counts as success.
  if (!Managers::Account->IsSignedIn()) co_return callback(true);
  if (_isSyncing) co_return callback(false);

  _isSyncing = true;
  // The exchange returns the old flag, so the endless loop is started once, by the first signed-in
  // sync.
  if (!std::exchange(_didScheduleUpdate, true)) CheckLocalChanges();
  const int epoch = _accountEpoch;
  const std::optional<ServerCopy> copy = co_await FetchServerData();
  // _isSyncing is left alone here: OnAccountChanged has cleared it, and a request of the new
  // account may have set it again.
  if (epoch != _accountEpoch) co_return callback(false);

  // Must come before ApplyServerCopy, whose upload sets the flag again.
  _isSyncing = false;
  if (!copy || !ApplyServerCopy(*copy)) co_return callback(false);
  _needFetchServerData = false;
  callback(true);
  OnDataUpdated();
}

engine::Task<std::optional<SyncDataManager::ServerCopy>> SyncDataManager::FetchServerData() {
  const ServerAnswer answer = co_await Managers::Network->GetAsync(DATA_PATH);
  // Unreadable text becomes an empty object, which has no payload and so ends as a failed fetch.
  const Value body = JsonUtils::Parse(answer.Text).value_or(Value::object());
  const Value payload = body.value("payload", Value());
  if (!answer.IsOk() || !payload.is_object()) co_return std::nullopt;
  ServerCopy copy{payload, DictionaryExtension::Get<std::string>(body, CLIENT_VERSION_KEY).value_or("")};
  co_return copy;
}

bool SyncDataManager::ApplyServerCopy(const ServerCopy& copy) {
  // The save comes at the end of the frame, so it takes in whatever the merge changes, even one that fails halfway.
  SetDirty(true);
  SaveToDisk();
  Value updates;
  try {
    updates = MergeData(copy.ClientVersion, copy.Data, _data);
  } catch (const std::runtime_error& error) {
    engine::Log::Warning("{}", error.what());
    return false;
  }
  // What the server lacks stays a local change until it is accepted, also when it dates from an earlier run.
  _hasLocalChange = !updates.empty();
  if (updates.empty()) return true;
  // The level goes along with a partial upload. emplace keeps one that the merge has already put
  // in.
  if (_data.contains(PrimaryKey)) updates.emplace(PrimaryKey, _data[PrimaryKey]);
  UploadServer(std::move(updates));
  return true;
}

SyncDataManager::Value SyncDataManager::MergeData(const std::string& clientVersion, const Value& serverData,
                                                  Value& localData) {
  if (_resolver) return _resolver->MergeData(clientVersion, serverData, localData);
  return DefaultSyncDataResolver(PrimaryKey).MergeData(clientVersion, serverData, localData);
}

engine::Task<> SyncDataManager::UploadServer(Value data) {
  _isSyncing = true;
  const int epoch = _accountEpoch;
  // A change made while the request is under way raises _changeCount. The answer then leaves
  // _hasLocalChange set, and the timer sends the newer data.
  const uint64_t changeCount = _changeCount;
  const platform::Json sent = data;
  const ServerAnswer answer = co_await Managers::Network->PostAsync(DATA_PATH, sent);
  if (epoch != _accountEpoch) co_return;

  _isSyncing = false;
  const std::optional<Value> body = JsonUtils::Parse(answer.Text);
  if (!answer.IsOk() || !body) co_return;
  const int code = DictionaryExtension::GetInt(*body, "code", RESULT_OK);
  // The local change stays marked, so the next timer round fetches and merges before uploading
  // again.
  if (code == RESULT_DATA_IS_OLD) _needFetchServerData = true;
  if (code == RESULT_OK && changeCount == _changeCount) _hasLocalChange = false;
}

void SyncDataManager::UploadIfDirty() {
  if (!Managers::Account->IsSignedIn() || !_hasLocalChange || _isSyncing) return;
  if (_needFetchServerData) {
    SyncWithServer();
  } else {
    UploadServer(_data);
  }
}

engine::Task<> SyncDataManager::CheckLocalChanges() {
  while (true) {
    co_await engine::Seconds(UploadIntervalSeconds);
    UploadIfDirty();
  }
}

void SyncDataManager::UploadBeforeSignOut() {
  if (Managers::Account->IsSignedIn() && _hasLocalChange && !_needFetchServerData) {
    Managers::Network->POST(DATA_PATH, _data);
  }
}

void SyncDataManager::OnAccountChanged() {
  // Answers still on their way now carry an old epoch and are dropped. DeleteAll relies on this
  // too, or a late answer could refill the emptied dictionary.
  ++_accountEpoch;
  _isSyncing = false;
  _needFetchServerData = true;
}

void SyncDataManager::DeleteAll() {
  OnAccountChanged();
  BaseSyncDataManager::DeleteAll();
}
