#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class FileStore;

/// Integers and texts under text keys. Changes reach the disk by themselves, within a frame or two and at quit.
/// A key that holds the other kind of value reads as missing. Main thread only.
class Preferences {
 public:
  using Values = std::map<std::string, std::variant<int, std::string>, std::less<>>;

  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  bool HasKey(std::string_view key) const { return _values.contains(key); }
  const Values& All() const { return _values; }

  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Writes the changes now and returns when they are on the disk. A failure is logged, and tried again later.
  void Save();

  /// Loads the stored values. A damaged file is set aside, and the last good copy used instead.
  void Open(FileStore& files);
  /// Starts writing the changes in the background, unless a write is under way.
  void SaveSoon();

 private:
  void Set(std::string_view key, Values::mapped_type value);

  Values _values;
  FileStore* _files = nullptr;
  bool _changed = false;
  bool _writing = false;
};

/// Without a Platform it starts empty and is kept in memory only.
Preferences& Prefs();

}  // namespace platform
