#pragma once

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

/// Throws the failure that errno holds, as in "Cannot write /a/b: No space left on device".
[[noreturn]] void ThrowSystemError(std::string_view action, const std::filesystem::path& path);

/// An open file, closed with its owner. Every failure throws std::system_error.
class Descriptor {
 public:
  /// `flags` as for open(2). A file that this creates has mode 0600.
  Descriptor(std::filesystem::path path, int flags);
  ~Descriptor();
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int Number() const { return _number; }
  /// Hands over the rest of a regular file, a chunk at a time.
  void ReadChunks(const std::function<void(std::string_view)>& take);
  void Write(std::string_view bytes);
  void Sync();

 private:
  std::filesystem::path _path;
  int _number;
};

}  // namespace platform
