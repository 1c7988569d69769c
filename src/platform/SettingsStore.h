#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Json.h"

namespace platform {

/// What can be set from outside the program: addresses, tokens and remote-configuration values. They come from one
/// optional JSON file and from the options. Whoever reads a key gives its default.
class SettingsStore {
 public:
  /// The game server's base address. Empty or missing: the game runs the local server itself.
  static constexpr const char* SERVER = "server";

  bool Has(std::string_view key) const;
  /// A number or a boolean reads as its JSON text.
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  /// A value of another kind reads as missing.
  int GetInt(std::string_view key, int fallback = 0) const;
  bool GetBool(std::string_view key, bool fallback = false) const;
  /// Null if missing.
  Json Get(std::string_view key) const;
  /// Throws std::invalid_argument for a server that is no web address.
  void Set(const std::string& key, Json value);

  /// The remote-configuration values by key: the file's member "remote". Read it when asked, since it can change.
  const Json& Remote() const { return _remote; }
  void SetRemote(const std::string& key, Json value) { _remote[key] = std::move(value); }

  /// Adds the members of a file. Throws std::runtime_error, with one line that names the file and the fault.
  void Load(const std::filesystem::path& file);

 private:
  Json _values = Json::object();
  Json _remote = Json::object();
};

SettingsStore& Settings();

}  // namespace platform
