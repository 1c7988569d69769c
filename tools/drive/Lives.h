#pragma once

#include <functional>
#include <optional>

#include "drive/Driver.h"

namespace drive {

/// Several runs of the game on one home, each starting when the last one quit. The game starts only once in a process,
/// so every run but the last has a process of its own.
class Lives {
 public:
  /// The options of the next run.
  Options Next;

  /// Runs `play` in a child process, quits the game there, and gives what `play` returned: false after a crash too.
  /// Call it before this process makes a Driver.
  bool LiveOne(const std::function<bool(Driver&)>& play);

 private:
  std::optional<platform::TemporaryFolder> _home;
};

}  // namespace drive
