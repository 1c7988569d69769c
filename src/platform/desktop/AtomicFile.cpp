/*
 * Replaces a file in one step. The bytes go to a temporary file in the target's own folder, and
 * Commit renames it over the target, so a reader finds either the old content or the new. The
 * destructor removes a temporary file that was not committed.
 */
#include "platform/desktop/AtomicFile.h"

#include <atomic>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

/// One name for each thread: writers never share a file, and what a crash leaves behind is reused, not piled up.
std::filesystem::path PrepareTemporary(const std::filesystem::path& path) {
  static std::atomic<int> writers = 0;
  thread_local const int WRITER = writers++;
  MakeFolders(path.parent_path());
  const std::string temporary = fmt::format("{}.{}.tmp", path.string(), WRITER);
  unlink(temporary.c_str());
  return temporary;
}

}  // namespace

void MakeFolders(const std::filesystem::path& folder) {
  std::error_code ignored;
  if (!folder.has_relative_path() || std::filesystem::is_directory(folder, ignored)) return;
  MakeFolders(folder.parent_path());
  if (mkdir(folder.c_str(), S_IRWXU) == 0) return;
  // Another thread or process may make the folder between the check and mkdir, so EEXIST counts as
  // success if a folder stands there.
  if (errno != EEXIST || !std::filesystem::is_directory(folder, ignored)) ThrowSystemError("make the folder", folder);
}

AtomicFile::AtomicFile(std::filesystem::path path)
    : _path(std::move(path)), _temporary(PrepareTemporary(_path)), _file(_temporary, O_WRONLY | O_CREAT | O_EXCL) {}

AtomicFile::~AtomicFile() {
  if (!_temporary.empty()) unlink(_temporary.c_str());
}

void AtomicFile::Commit(bool durable) {
  // Synced before the rename, or a power cut could leave the real name on incomplete content.
  if (durable) _file.Sync();
  if (rename(_temporary.c_str(), _path.c_str()) != 0) ThrowSystemError("replace", _path);
  // The empty name tells the destructor that nothing is left to remove.
  _temporary.clear();
  // The rename changes the folder, which has to reach the disk as well.
  if (durable) Descriptor(_path.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

}  // namespace platform
