/*
 * Keeps files by name in one folder, reading and writing through the shared file store. The object
 * holds just the folder's path, so separate instances with the same name work on the same files.
 * Loads and saves report through a promise that the store's callback settles.
 */
#include "Tovu/images/FileCache.h"

#include <stdexcept>

#include "platform/FileStore.h"

namespace Brisko {

FileCache::FileCache(const std::string& directoryName) : _cacheDirectory(platform::Files().Resolve(directoryName)) {
  CreateDirectory();
}

void FileCache::CreateDirectory() const {
  // Without its folder the cache only misses.
  std::error_code ignored;
  std::filesystem::create_directories(_cacheDirectory, ignored);
}

bool FileCache::FileExists(const std::string& fileName) const {
  // Not through the file store, which would first wait for every write under way, a save of the player's data too.
  std::error_code ignored;
  return std::filesystem::is_regular_file(_cacheDirectory / fileName, ignored);
}

engine::Task<> FileCache::SaveFileAsync(const std::string& fileName, std::string data) const {
  const engine::Promise<> saved;
  // The callback owns copies of the promise and the name, since it may run after this function has
  // returned.
  platform::Files().WriteAsync(_cacheDirectory / fileName, std::move(data), [saved, fileName](bool written) {
    if (written) return saved.Resolve();
    saved.Reject(std::make_exception_ptr(std::runtime_error("cannot write the cache file " + fileName)));
  });
  return saved.GetTask();
}

engine::Task<std::optional<std::string>> FileCache::LoadFileAsync(const std::string& fileName) const {
  const engine::Promise<std::optional<std::string>> loaded;
  platform::Files().ReadAsync(_cacheDirectory / fileName,
                              [loaded](std::optional<std::string> bytes) { loaded.Resolve(std::move(bytes)); });
  return loaded.GetTask();
}

void FileCache::DeleteFile(const std::string& fileName) const { platform::Files().Delete(_cacheDirectory / fileName); }

void FileCache::ClearCache() const {
  // Pending work is finished first, so that an earlier write does not land in the folder after it
  // was emptied.
  platform::Files().Finish();
  // This overload throws when something cannot be removed.
  std::filesystem::remove_all(_cacheDirectory);
  CreateDirectory();
}

}  // namespace Brisko
