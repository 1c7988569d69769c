#pragma once

#include <filesystem>

namespace platform {

/// How a Platform is set up.
struct PlatformOptions {
  std::filesystem::path DataFolder;
  std::filesystem::path CacheFolder;
  /// For runs that can be repeated exactly: no threads and no syncs. Background work is done in order, by Update.
  bool Lockstep = false;
};

/// Brings up files, preferences, threads, HTTP and the stand-ins, and keeps them going. There is one at a time.
/// The clock, random numbers, settings, device and journal need no Platform, and are set before it is made.
class Platform {
 public:
  /// Throws std::system_error if the data folder cannot be made.
  explicit Platform(const PlatformOptions& options);
  /// Saves the preferences and finishes the writes under way.
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  /// Call at the start of each frame with the real time since the last: delivers what has been finished or posted.
  void Update(double seconds);
  /// Starts saving what the frame changed. In lockstep, also carries out all background work. Update does it too.
  void Settle();

 private:
  bool _lockstep;
};

}  // namespace platform
