#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class WorkerPool;

/// The game's private files. A relative path is taken from the data folder, an absolute one as it is.
///
/// A write goes to a temporary name, is synced and is then renamed, so a file is always whole, old or new. Missing
/// folders are made, and files are for their owner alone (mode 0600). Operations take effect in the order of the calls,
/// asynchronous ones included, and callbacks run on the main thread in a later frame.
class FileStore {
 public:
  using Path = std::filesystem::path;

  /// A store that is not `durable` leaves out the syncs. Without a `thread`, asynchronous work waits for Finish.
  FileStore(Path dataFolder, Path cacheFolder, bool durable, bool thread);
  ~FileStore();

  const Path& DataFolder() const { return _dataFolder; }
  /// For what may be lost at any time.
  const Path& CacheFolder() const { return _cacheFolder; }
  Path Resolve(const Path& path) const { return _dataFolder / path; }

  /// Whether a file, not a folder, is there.
  bool Exists(const Path& path);
  /// Nothing if the file is missing or cannot be read.
  std::optional<std::string> Read(const Path& path);
  void ReadAsync(const Path& path, std::function<void(std::optional<std::string>)> done);

  /// Throws std::system_error, and then leaves the old file as it was.
  void Write(const Path& path, std::string_view bytes);
  void WriteAsync(const Path& path, std::string bytes, std::function<void(bool written)> done = {});
  /// Adds to the end of a log, without syncing. Throws std::system_error.
  void Append(const Path& path, std::string_view bytes);

  /// Replaces `to` in one step. Throws std::system_error.
  void Move(const Path& from, const Path& to);
  /// Moves a damaged file or folder to a name that nothing writes to, and logs that. Throws std::system_error.
  void SetAside(const Path& path);
  /// Does nothing if there is no such file.
  void Delete(const Path& path);

  /// Runs `work`, which may use the operations above, in the background. A std::system_error from it is logged.
  void RunAsync(std::function<void(FileStore&)> work);

  /// Returns once every asynchronous operation asked for so far has been carried out.
  void Finish();

 private:
  Path _dataFolder;
  Path _cacheFolder;
  bool _durable;
  std::unique_ptr<WorkerPool> _worker;
};

FileStore& Files();

}  // namespace platform
