/*
 * Keeps the values in memory and stores the whole map as JSON in two files. Open reads both and
 * prefers the main one. Edits set _changed, and SaveSoon or Save turns that into writes. _writing
 * holds back further background writes while one is under way, and for a pause after one has
 * failed.
 */
#include "platform/Preferences.h"

#include <optional>

#include "engine/base/Log.h"
#include "platform/FileStore.h"
#include "platform/Json.h"
#include "platform/OutsideJson.h"
#include "platform/Threads.h"

namespace platform {
namespace {

/// Every save writes both, in this order, so damage to either loses nothing.
constexpr const char* MAIN_FILE = "preferences.json";
constexpr const char* SPARE_FILE = "preferences.spare.json";
constexpr const char* FORMAT = "zandorell-preferences-1";
constexpr double RETRY_SECONDS = 5;

std::string Encode(const Preferences::Values& values) {
  Json members = Json::object();
  // Integers become JSON numbers and texts become JSON strings, which is how Decode tells the
  // kinds apart.
  for (const auto& [key, value] : values) members[key] = std::visit([](const auto& held) { return Json(held); }, value);
  return ToText({{"format", FORMAT}, {"values", std::move(members)}});
}

std::optional<Preferences::Values> Decode(const std::string& text) {
  auto file = ParseOutsideJson<nlohmann::json>(text);
  // The object test must come first, because indexing an array or a number by name throws. A
  // missing member is added as null and so fails its comparison.
  if (!file.is_object() || file["format"] != FORMAT || !file["values"].is_object()) return {};
  Preferences::Values values;
  for (const auto& [key, value] : file["values"].items()) {
    // An integer must survive the narrowing to int. 3000000000 would turn into -1294967296, which
    // differs from its value as a double, so it is refused.
    if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else if (value.is_number_integer() && value.get<double>() == value.get<int>()) {
      values[key] = value.get<int>();
    } else {
      // One unusable value rejects the whole file, so that the other copy is used rather than part
      // of this one.
      return {};
    }
  }
  return values;
}

/// Nothing if the file is missing or damaged. A damaged one is moved to a name that nothing writes to.
std::optional<Preferences::Values> LoadOrSetAside(FileStore& files, const std::string& name) {
  if (!std::filesystem::exists(files.Resolve(name))) return {};
  if (auto values = Decode(files.Read(name).value_or(""))) return values;
  files.SetAside(name);
  return {};
}

template <typename T>
const T* Find(const Preferences::Values& values, std::string_view key) {
  const auto found = values.find(key);
  // get_if gives null for the other kind, so the getters fall back as they do for a missing key.
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(_values, key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(_values, key);
  return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

void Preferences::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

void Preferences::Set(std::string_view key, Values::mapped_type value) {
  // Setting an equal value causes no write. The kind counts too: the integer 1 and the text "1"
  // differ.
  if (const auto found = _values.find(key); found != _values.end() && found->second == value) return;
  _values.insert_or_assign(std::string(key), std::move(value));
  _changed = true;
}

// The |= keeps an earlier unsaved change when this key does not exist.
void Preferences::DeleteKey(std::string_view key) { _changed |= _values.erase(std::string(key)) > 0; }

void Preferences::DeleteAll() {
  _values.clear();
  _changed = true;
}

void Preferences::Open(FileStore& files) {
  const auto main = LoadOrSetAside(files, MAIN_FILE);
  const auto spare = LoadOrSetAside(files, SPARE_FILE);
  _values = main.value_or(spare.value_or(Values()));
  _files = &files;
  // If only the spare was readable, the copies differ and the next save restores both. Two missing
  // files are equal, so a first start writes nothing.
  _changed = main != spare;
  _writing = false;
}

void Preferences::Save() {
  // A write that is under way may yet fail.
  if (!_files || (!_changed && !_writing)) return;
  try {
    const std::string text = Encode(_values);
    _files->Write(MAIN_FILE, text);
    _files->Write(SPARE_FILE, text);
    // Reached only when neither write threw, so a failure leaves a pending change pending.
    _changed = false;
  } catch (const std::system_error& error) {
    engine::Log::Error("The preferences were not saved. {}", error.what());
  }
}

void Preferences::SaveSoon() {
  if (!_files || !_changed || _writing) return;
  // Cleared before the write, so that an edit made meanwhile sets it again and gets a write of its
  // own.
  _changed = false;
  _writing = true;
  const std::string text = Encode(_values);
  _files->WriteAsync(MAIN_FILE, text, [this](bool written) {
    // After a failure _changed is set again, but _writing stays true for RETRY_SECONDS, or
    // SaveSoon would try again every frame.
    _changed |= !written;
    _writing = !written;
    if (!written) PostToMainThreadAfter(RETRY_SECONDS, [this] { _writing = false; });
  });
  _files->WriteAsync(SPARE_FILE, text);
}

Preferences& Prefs() {
  static Preferences preferences;
  return preferences;
}

}  // namespace platform
