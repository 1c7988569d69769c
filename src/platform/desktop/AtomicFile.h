#pragma once

#include "platform/desktop/Descriptor.h"

namespace platform {

/// Makes a folder and its missing parents, for their owner alone. Throws std::system_error.
void MakeFolders(const std::filesystem::path& folder);

/// A file written under a temporary name. It takes the place of the real one on Commit, or else leaves no trace.
/// Every failure throws std::system_error.
class AtomicFile {
 public:
  explicit AtomicFile(std::filesystem::path path);
  ~AtomicFile();

  void Write(std::string_view bytes) { _file.Write(bytes); }
  /// If `durable`, the new file survives a power cut from here on.
  void Commit(bool durable);

 private:
  std::filesystem::path _path;
  std::filesystem::path _temporary;
  Descriptor _file;
};

}  // namespace platform
