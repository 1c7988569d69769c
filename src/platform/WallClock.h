#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace platform {

/// The date, the time and the time zone. Follows the system unless it is frozen. Any thread may read the time.
class WallClock {
 public:
  /// Since 1970-01-01 00:00:00 UTC.
  int64_t UnixSeconds() const;
  int64_t UnixMilliseconds() const;

  /// An identifier such as "Asia/Tokyo".
  std::string ZoneName() const;
  /// The seconds by which local time is ahead of UTC at that instant.
  int UtcOffset(int64_t unixSeconds) const;
  /// The same without daylight saving.
  int StandardUtcOffset() const;
  /// The instant of a local date and time, given as seconds since 1970-01-01 00:00:00 on the local calendar.
  int64_t LocalToUnix(int64_t localSeconds) const;

  /// Throws std::invalid_argument for a zone that the system does not know.
  void SetZone(const std::string& name);
  /// Stops following the system: from now on only Advance moves the clock.
  void Freeze(int64_t unixSeconds);
  /// Moves a frozen clock, backwards too.
  void Advance(double seconds);

 private:
  std::atomic<bool> _frozen = false;
  std::atomic<int64_t> _frozenMicroseconds = 0;
};

WallClock& Clock();

}  // namespace platform
