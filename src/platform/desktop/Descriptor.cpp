/*
 * Wraps system calls on an open file and turns their failures into exceptions that name the action
 * and the path. Reads and writes are repeated when a signal interrupts them.
 */
#include "platform/desktop/Descriptor.h"

#include <array>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

void ThrowSystemError(std::string_view action, const std::filesystem::path& path) {
  // Copied first, because building the message may change errno.
  const int error = errno;
  throw std::system_error(error, std::generic_category(), fmt::format("Cannot {} {}", action, path.string()));
}

// O_NONBLOCK keeps a pipe that stands where a file should be from hanging the game.
Descriptor::Descriptor(std::filesystem::path path, int flags)
    : _path(std::move(path)), _number(open(_path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, S_IRUSR | S_IWUSR)) {
  // After a throwing constructor the destructor does not run, so close is not called with -1.
  if (_number < 0) ThrowSystemError("open", _path);
}

Descriptor::~Descriptor() { close(_number); }

void Descriptor::ReadChunks(const std::function<void(std::string_view)>& take) {
  if (!std::filesystem::is_regular_file(_path)) {
    // No system call has failed here, so ThrowSystemError needs an errno set by hand.
    errno = EINVAL;
    ThrowSystemError("read", _path);
  }
  std::array<char, 4096> chunk;
  while (const ssize_t count = TEMP_FAILURE_RETRY(read(_number, chunk.data(), chunk.size()))) {
    if (count < 0) ThrowSystemError("read", _path);
    // The view points into chunk, which the next read overwrites: `take` must copy what it wants
    // to keep.
    take({chunk.data(), static_cast<size_t>(count)});
  }
}

void Descriptor::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = TEMP_FAILURE_RETRY(write(_number, bytes.data(), bytes.size()));
    if (count < 0) ThrowSystemError("write", _path);
    // write may accept fewer bytes than offered, and the loop goes on with the rest.
    bytes.remove_prefix(count);
  }
}

void Descriptor::Sync() {
  // EINVAL comes from file systems that have nothing to sync.
  if (fsync(_number) != 0 && errno != EINVAL) ThrowSystemError("sync", _path);
}

}  // namespace platform
