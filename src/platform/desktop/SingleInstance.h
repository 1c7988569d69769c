#pragma once

#include <optional>
#include <string>

#include "platform/desktop/Descriptor.h"

namespace platform {

/// Sees to it that one copy of the game uses a data folder, and carries links from later copies to that one.
/// The claim ends with the process, however it ends.
class SingleInstance {
 public:
  /// Throws std::system_error if the folder cannot be made or opened.
  explicit SingleInstance(const std::filesystem::path& dataFolder);
  ~SingleInstance();

  bool IsFirst() const { return _first; }
  /// For a later copy: passes on its link, which may be empty. False if the first copy does not listen.
  bool HandOver(const std::string& link);
  /// For the first copy: the next link that was handed over, if any.
  std::optional<std::string> Receive();

 private:
  Descriptor _folder;
  bool _first;
  int _socket;
};

}  // namespace platform
