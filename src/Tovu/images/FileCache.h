#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/tasks/Task.h"

namespace Brisko {

/// One folder of cached files in the game's data folder. Nothing in it expires.
class FileCache {
 public:
  /// Makes the folder when it is missing.
  explicit FileCache(const std::string& directoryName);

  /// The downloaded pictures.
  static FileCache Image() { return FileCache("imgCahce"); }

  const std::filesystem::path& GetCacheDirectory() const { return _cacheDirectory; }
  bool FileExists(const std::string& fileName) const;
  /// Fails when the file cannot be written.
  engine::Task<> SaveFileAsync(const std::string& fileName, std::string data) const;
  /// Nothing when there is no such file.
  engine::Task<std::optional<std::string>> LoadFileAsync(const std::string& fileName) const;
  void DeleteFile(const std::string& fileName) const;
  void ClearCache() const;

 private:
  void CreateDirectory() const;

  std::filesystem::path _cacheDirectory;
};

}  // namespace Brisko
