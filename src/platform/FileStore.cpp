/*
 * Keeps file operations in the order of their calls by letting the direct ones wait for the queued
 * work before they touch the disk. The asynchronous ones queue a job that calls its direct
 * counterpart on the worker and posts the outcome to the main thread.
 */
#include "platform/FileStore.h"

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "platform/Threads.h"
#include "platform/desktop/AtomicFile.h"
#include "platform/desktop/WorkerPool.h"

namespace platform {

// The default cache folder builds on _dataFolder, which is declared, and so set, before it.
// Absolute paths keep the store in place if the working directory changes. More than one worker
// thread could reorder the jobs.
FileStore::FileStore(Path dataFolder, Path cacheFolder, bool durable, bool thread)
    : _dataFolder(std::filesystem::absolute(dataFolder)),
      _cacheFolder(cacheFolder.empty() ? _dataFolder / "cache" : std::filesystem::absolute(cacheFolder)),
      _durable(durable),
      _worker(std::make_unique<WorkerPool>(thread ? 1 : 0)) {
  MakeFolders(_dataFolder);
}

FileStore::~FileStore() { Finish(); }

bool FileStore::Exists(const Path& path) {
  Finish();
  std::error_code ignored;
  return std::filesystem::is_regular_file(Resolve(path), ignored);
}

std::optional<std::string> FileStore::Read(const Path& path) {
  Finish();
  try {
    std::string bytes;
    // A failure halfway throws too, so a partly read file gives nothing, not its first chunks.
    Descriptor(Resolve(path), O_RDONLY).ReadChunks([&](std::string_view chunk) { bytes += chunk; });
    return bytes;
  } catch (const std::system_error&) {
    return std::nullopt;
  }
}

void FileStore::ReadAsync(const Path& path, std::function<void(std::optional<std::string>)> done) {
  _worker->Add([this, path, done = std::move(done)]() mutable {
    // Read runs here on the worker, as the capture is built; only the callback waits for the main
    // thread.
    PostToMainThread([done = std::move(done), bytes = Read(path)]() mutable { done(std::move(bytes)); });
  });
}

void FileStore::Write(const Path& path, std::string_view bytes) {
  Finish();
  AtomicFile file(Resolve(path));
  file.Write(bytes);
  // Not reached if writing throws, so the old file is then still in place.
  file.Commit(_durable);
}

void FileStore::WriteAsync(const Path& path, std::string bytes, std::function<void(bool)> done) {
  _worker->Add([this, path, bytes = std::move(bytes), done = std::move(done)]() mutable {
    std::string failure;
    try {
      Write(path, bytes);
    } catch (const std::system_error& error) {
      // The error travels as text, and an empty text means success, so the main thread does both
      // the logging and the callback.
      failure = error.what();
    }
    PostToMainThread([done = std::move(done), failure] {
      if (!failure.empty()) engine::Log::Warning("{}", failure);
      if (done) done(failure.empty());
    });
  });
}

void FileStore::Append(const Path& path, std::string_view bytes) {
  Finish();
  MakeFolders(Resolve(path).parent_path());
  Descriptor(Resolve(path), O_WRONLY | O_CREAT | O_APPEND).Write(bytes);
}

void FileStore::Move(const Path& from, const Path& to) {
  Finish();
  std::filesystem::rename(Resolve(from), Resolve(to));
}

void FileStore::SetAside(const Path& path) {
  std::string aside = path.string() + ".damaged";
  // With "a.damaged" and "a.damaged-2" taken, "a" becomes "a.damaged-3".
  for (int number = 2; std::filesystem::exists(Resolve(aside)); ++number) {
    aside = fmt::format("{}.damaged-{}", path.string(), number);
  }
  Move(path, aside);
  engine::Log::Warning("{} cannot be read, and was set aside as {}", Resolve(path).string(), aside);
}

void FileStore::Delete(const Path& path) {
  Finish();
  // The result is ignored, so a missing file is no error. unlink does not remove folders.
  unlink(Resolve(path).c_str());
}

void FileStore::RunAsync(std::function<void(FileStore&)> work) {
  _worker->Add([this, work = std::move(work)] {
    try {
      work(*this);
    } catch (const std::system_error& error) {
      engine::Log::Warning("{}", error.what());
    }
  });
}

void FileStore::Finish() { _worker->Finish(); }

}  // namespace platform
