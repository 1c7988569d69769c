/*
 * Holds the player's data as one JSON dictionary in memory and writes it to a data file, with the
 * previous saved state in a backup file and the primary value mirrored in the preferences. Setters
 * change the dictionary and call NotifyChanged, which marks it dirty and, with auto-save on,
 * schedules one write for the end of the frame. StartWrite serializes the whole dictionary, and
 * its callback records the outcome for the next backup. LoadData must run before the first write,
 * because it decides which text that write may back up.
 */
#include "backend/data/BaseSyncDataManager.h"

#include <algorithm>

#include "backend/WhileAlive.h"
#include "core/utils/DictionaryExtension.h"
#include "core/utils/JsonUtils.h"
#include "platform/Application.h"
#include "platform/FileStore.h"
#include "platform/Preferences.h"

namespace {

using platform::Files;
using Value = BaseSyncDataManager::Value;

std::optional<Value> ReadDictionary(const char* fileName) {
  return JsonUtils::Parse(Files().Read(fileName).value_or(""));
}

std::optional<Value> MemberOf(const Value& dictionary, const std::string& key) {
  const auto found = dictionary.find(key);
  if (found == dictionary.end()) return std::nullopt;
  // Built in place so that the implicit conversions of nlohmann::json play no part in making the
  // optional.
  return std::optional<Value>(std::in_place, *found);
}

}  // namespace

void BaseSyncDataManager::Startup() {
  LoadData();
  platform::App().OnQuit.Add(this, &BaseSyncDataManager::SaveAtQuit);
  // The manager counts as started whether or not the synchronisation succeeded, so a failure does
  // not block the launch.
  SyncWithServer([this](bool) { _status = ManagerStatus::Started; });
}

void BaseSyncDataManager::SyncWithServer(SyncCallback callback) {
  if (callback) callback(true);
}

void BaseSyncDataManager::LoadData() {
  if (std::optional<Value> data = ReadDictionary(DATA_FILE_NAME)) {
    _data = std::move(*data);
    // The file was readable, so its content becomes the backup of the first write.
    _savedText = JsonUtils::Serialize(_data);
  } else if (std::optional<Value> backup = ReadDictionary(BACKUP_FILE_NAME)) {
    _data = std::move(*backup);
    // The unreadable data file goes, and _savedText stays empty, so the next write leaves the good
    // backup alone until a new data file has been written.
    Files().Delete(DATA_FILE_NAME);
  }
  // With 12 in the file and 15 in the preferences, the dictionary starts at 15.
  if (!PrimaryKey.empty() && GetInt(PrimaryKey) < PrefsPrimaryValue()) _data[PrimaryKey] = PrefsPrimaryValue();
}

void BaseSyncDataManager::DeleteAll() {
  // File work is done in order, so no write under way can land after this.
  Files().RunAsync([](platform::FileStore& files) {
    // The backup goes first: if the process dies between the two steps, the newer file is what
    // remains, not the older state.
    files.Delete(BACKUP_FILE_NAME);
    files.Delete(DATA_FILE_NAME);
  });
  // Makes the callback of a write still under way leave _savedText and _isDirty alone, as its text
  // belongs to the deleted data.
  ++_deletionCount;
  _savedText.clear();
  platform::Prefs().DeleteKey(PREFS_PRIMARY_KEY_SYNC);
  // The value is known after the deletion; -1 would mean "not read yet" and cause another read.
  _cachedPrefsPrimaryValue = 0;
  _data = Value::object();
  _isDirty = false;
  _hasLocalChange = false;
  OnDataUpdated();
}

int BaseSyncDataManager::PrefsPrimaryValue() {
  if (_cachedPrefsPrimaryValue == -1) _cachedPrefsPrimaryValue = platform::Prefs().GetInt(PREFS_PRIMARY_KEY_SYNC);
  return _cachedPrefsPrimaryValue;
}

void BaseSyncDataManager::RaisePrefsPrimaryValue(int value) {
  if (value <= PrefsPrimaryValue()) return;
  _cachedPrefsPrimaryValue = value;
  platform::Prefs().SetInt(PREFS_PRIMARY_KEY_SYNC, value);
}

void BaseSyncDataManager::NotifyChanged() {
  _isDirty = true;
  _hasLocalChange = true;
  ++_changeCount;
  if (_autoSave) SaveToDisk();
}

void BaseSyncDataManager::SetAutoSave(bool autoSave) {
  _autoSave = autoSave;
  if (_autoSave && _isDirty) SaveToDisk();
}

void BaseSyncDataManager::SaveFirst() {
  if (_isDirty) StartWrite();
}

void BaseSyncDataManager::SaveToDisk() {
  // A running task picks up later changes too, so ten changes in one frame end in one write.
  if (!_save.IsRunning()) _save = SaveToDiskAsync();
}

engine::Task<> BaseSyncDataManager::SaveToDiskAsync() {
  co_await engine::Until([this] { return !_isWriting; });
  co_await engine::EndOfFrame();
  // Checked again because SaveFirst or DeleteAll may have cleared the flag during the waits.
  if (_isDirty) StartWrite();
}

void BaseSyncDataManager::StartWrite() {
  // A negative primary value is not written, and the data stays dirty.
  if (GetInt(PrimaryKey) < 0) return;
  // Cleared before the write, so a change made while it runs sets the flag again and is not lost.
  _isDirty = false;
  _isWriting = true;
  // Each file is replaced whole or not at all, so whenever the process dies, both hold a state that once was.
  if (!_savedText.empty()) Files().WriteAsync(BACKUP_FILE_NAME, _savedText);
  const std::string text = JsonUtils::Serialize(_data);
  // If the data file holds A and the dictionary B, A goes to the backup and B to the data file;
  // only success makes B the next backup. A failure starts no retry by itself: the data is dirty
  // again and goes out with the next save.
  const auto onWritten = [this, text, deletionCount = _deletionCount](bool written) {
    _isWriting = false;
    if (deletionCount != _deletionCount) return;
    if (written) {
      _savedText = text;
    } else {
      _isDirty = true;
    }
  };
  Files().WriteAsync(DATA_FILE_NAME, text, WhileAlive(this, onWritten));
}

void BaseSyncDataManager::SaveAtQuit() {
  // There is no later frame in which to learn that a running write failed, so it is repeated.
  if (_isDirty || (_isWriting && !_data.empty())) StartWrite();
  Files().Finish();
}

std::optional<Value> BaseSyncDataManager::GetValue(const std::string& key) const { return MemberOf(_data, key); }

void BaseSyncDataManager::SetValue(const std::string& key, Value value) {
  if (key == PrimaryKey) {
    // Wrapped in a small dictionary so that the new value goes through the same conversion as the
    // stored one. With 15 stored, 14 is dropped without marking a change, while 15 is accepted.
    const int primary = DictionaryExtension::GetInt(Value{{key, value}}, key);
    if (primary < GetInt(key)) return;
    RaisePrefsPrimaryValue(primary);
  }
  _data[key] = std::move(value);
  NotifyChanged();
}

void BaseSyncDataManager::InitValueIfNotExist(const std::string& key, Value value) {
  // A key that exists is left alone, even if its value is null.
  if (_data.emplace(key, std::move(value)).second) NotifyChanged();
}

std::string BaseSyncDataManager::GetString(const std::string& key, const std::string& def) const {
  const std::optional<Value> value = GetValue(key);
  if (!value || value->is_null()) return def;
  return value->is_string() ? value->get<std::string>() : JsonUtils::Serialize(*value);
}

int BaseSyncDataManager::GetInt(const std::string& key, int def) const {
  return DictionaryExtension::GetInt(_data, key, def);
}

std::optional<int64_t> BaseSyncDataManager::GetLong(const std::string& key) const {
  return DictionaryExtension::GetConvertedValueType<int64_t>(_data, key);
}

void BaseSyncDataManager::AddSetMember(const std::string& key, int64_t value) {
  if (IsSetMember(key, value)) return;
  Value& list = _data[key];
  // A value of another type under this key is discarded for a new list.
  if (!list.is_array()) list = Value::array();
  list.push_back(value);
  NotifyChanged();
}

void BaseSyncDataManager::RemoveSetMember(const std::string& key, int64_t value) {
  if (!GetSetMembers(key)) return;
  // The check above ensures that the key holds an array, without which get_ref would throw.
  std::erase(_data[key].get_ref<Value::array_t&>(), Value(value));
  NotifyChanged();
}

bool BaseSyncDataManager::IsSetMember(const std::string& key, int64_t value) const {
  const std::optional<Value> list = GetSetMembers(key);
  // JSON equality compares numbers across integer types, so a 5 parsed from the file as unsigned
  // matches the signed 5 made here.
  return list && std::find(list->begin(), list->end(), Value(value)) != list->end();
}

std::optional<Value> BaseSyncDataManager::GetSetMembers(const std::string& key) const {
  std::optional<Value> value = GetValue(key);
  if (value && !value->is_array()) value.reset();
  return value;
}

bool BaseSyncDataManager::TryGetSetMembers(const std::string& key, Value& list, bool& hasKey) const {
  // Lets the caller tell a missing key from one that holds something other than a list; in both
  // cases the list comes back null.
  hasKey = _data.contains(key);
  list = GetSetMembers(key).value_or(Value());
  return list.is_array();
}

// Returns a copy, so edits to it do not reach the stored data; SetDictionaryMember does that.
std::optional<Value> BaseSyncDataManager::GetDictionary(const std::string& key) const {
  std::optional<Value> value = GetValue(key);
  if (value && !value->is_object()) value.reset();
  return value;
}

std::optional<Value> BaseSyncDataManager::GetDictionaryMember(const std::string& key, const std::string& field) const {
  return MemberOf(GetDictionary(key).value_or(Value()), field);
}

int BaseSyncDataManager::GetDictionaryIntMember(const std::string& key, const std::string& field, int def) const {
  return DictionaryExtension::GetInt(GetDictionary(key).value_or(Value()), field, def);
}

void BaseSyncDataManager::SetDictionaryMember(const std::string& key, const std::string& field, Value value) {
  Value& dictionary = _data[key];
  if (!dictionary.is_object()) dictionary = Value::object();
  dictionary[field] = std::move(value);
  NotifyChanged();
}

void BaseSyncDataManager::IncreaseDictionaryMember(const std::string& key, const std::string& field, int delta) {
  // Added in 64 bits, so 2147483647 plus 1 is stored as 2147483648 instead of overflowing.
  SetDictionaryMember(key, field, int64_t{GetDictionaryIntMember(key, field)} + delta);
}

void BaseSyncDataManager::RemoveDictionaryMember(const std::string& key, const std::string& field) {
  // Finding the field proves that the key holds a dictionary, so the erase below neither creates a
  // key nor meets another type.
  if (!GetDictionaryMember(key, field)) return;
  _data[key].erase(field);
  NotifyChanged();
}
