/*
 * Holds the settings as JSON in two objects, one for general values and one for the remote
 * configuration. Load passes each member of a file through Set, so files and single settings meet
 * the same checks. The typed getters build on Get and test the kind of a value before converting
 * it.
 */
#include "platform/SettingsStore.h"

#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>

#include "platform/desktop/Descriptor.h"

namespace platform {

// A key that was set to null counts as missing.
bool SettingsStore::Has(std::string_view key) const { return !Get(key).is_null(); }

Json SettingsStore::Get(std::string_view key) const {
  const auto found = _values.find(std::string(key));
  return found == _values.end() ? Json() : *found;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
  const Json value = Get(key);
  if (value.is_string()) return value;
  return value.is_number() || value.is_boolean() ? value.dump() : std::string(fallback);
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
  const Json value = Get(key);
  // Nothing is converted: the text "5" and the number 5.0 both give the fallback.
  return value.is_number_integer() ? value.get<int>() : fallback;
}

bool SettingsStore::GetBool(std::string_view key, bool fallback) const {
  const Json value = Get(key);
  return value.is_boolean() ? value.get<bool>() : fallback;
}

void SettingsStore::Set(const std::string& key, Json value) {
  if (key == "remote") {
    if (!value.is_object()) throw std::invalid_argument("\"remote\" must be an object");
    // Merges by key, so values from an earlier file stay unless this one names them. Nothing is
    // stored under "remote" in _values.
    _remote.update(value);
    return;
  }
  if (key == SERVER) {
    // The "?" makes any value that is not text fail the test below.
    std::string address = value.is_string() ? value.get<std::string>() : "?";
    if (!address.empty() && !address.starts_with("http://") && !address.starts_with("https://")) {
      throw std::invalid_argument("\"server\" must be an http or https address");
    }
    // The stored address ends in a slash whichever way it was given.
    if (!address.empty() && !address.ends_with('/')) value = address + '/';
  }
  _values[key] = std::move(value);
}

void SettingsStore::Load(const std::filesystem::path& file) {
  std::string text;
  Descriptor(file, O_RDONLY).ReadChunks([&](std::string_view chunk) { text += chunk; });
  try {
    const Json members = Json::parse(text, nullptr, true, /*ignore_comments=*/true);
    if (!members.is_object()) throw std::invalid_argument("the settings must be one JSON object");
    // Members take effect one by one, so those before a refused one stay set.
    for (const auto& [key, value] : members.items()) Set(key, value);
  } catch (const Json::parse_error& error) {
    // The library's own message quotes the text, which may be a token.
    const std::string_view before = std::string_view(text).substr(0, error.byte - 1);
    throw std::runtime_error(fmt::format("{}:{}: not valid JSON", file.string(), std::ranges::count(before, '\n') + 1));
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
  }
}

SettingsStore& Settings() {
  static SettingsStore settings;
  return settings;
}

}  // namespace platform
