/*
 * Reads the time from the system or, once frozen, from a count of microseconds. Questions about
 * the zone go to the C library, which follows the TZ variable, so SetZone affects the whole
 * process. Freezing replaces the time but not the zone.
 */
#include "platform/WallClock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <stdexcept>

namespace platform {
namespace {

constexpr int64_t MICROSECONDS_PER_SECOND = 1'000'000;
constexpr const char* ZONE_FOLDER = "/usr/share/zoneinfo/";

bool IsKnownZone(const std::string& name) {
  std::error_code ignored;
  // Without dots a name cannot climb out of the folder. A region such as "Asia" is a directory and
  // so no zone.
  return name.find('.') == std::string::npos && std::filesystem::is_regular_file(ZONE_FOLDER + name, ignored);
}

}  // namespace

int64_t WallClock::UnixSeconds() const {
  // Rounds down before 1970 too: -1500 milliseconds are -2 seconds.
  return std::chrono::floor<std::chrono::seconds>(std::chrono::milliseconds(UnixMilliseconds())).count();
}

int64_t WallClock::UnixMilliseconds() const {
  using namespace std::chrono;
  if (_frozen) return floor<milliseconds>(microseconds(_frozenMicroseconds)).count();
  return floor<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string WallClock::ZoneName() const {
  std::error_code ignored;
  const char* chosen = std::getenv("TZ");
  // TZ takes precedence over the system's link. A link to "/usr/share/zoneinfo/Asia/Tokyo" is cut
  // down to "Asia/Tokyo" below.
  std::string name = chosen ? chosen : std::filesystem::read_symlink("/etc/localtime", ignored).string();
  if (name.starts_with(':')) name.erase(0, 1);
  constexpr std::string_view MARK = "zoneinfo/";
  if (const size_t at = name.find(MARK); at != std::string::npos) name.erase(0, at + MARK.size());
  return IsKnownZone(name) ? name : "UTC";
}

int WallClock::UtcOffset(int64_t unixSeconds) const {
  const std::time_t instant = unixSeconds;
  std::tm local{};
  return localtime_r(&instant, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

int WallClock::StandardUtcOffset() const {
  // Daylight saving only ever puts the clock forward, and never on all of four days spread evenly over a year.
  constexpr int64_t QUARTER = 91 * 86400;
  const int64_t now = UnixSeconds();
  // In New York the offsets are -18000 and -14400, and the smaller is standard time.
  return std::min(
      {UtcOffset(now), UtcOffset(now + QUARTER), UtcOffset(now + 2 * QUARTER), UtcOffset(now + 3 * QUARTER)});
}

int64_t WallClock::LocalToUnix(int64_t localSeconds) const {
  const std::time_t reading = localSeconds;
  std::tm fields{};
  // Splits the reading into calendar fields without any zone, and mktime then takes them as local.
  // In Tokyo 32400 is 09:00 and gives 0.
  if (!gmtime_r(&reading, &fields)) return localSeconds;
  // Lets mktime work out daylight saving. The 0 left by gmtime_r would put summer times an hour
  // off.
  fields.tm_isdst = -1;
  return std::mktime(&fields);
}

void WallClock::SetZone(const std::string& name) {
  if (name != "UTC" && !IsKnownZone(name)) throw std::invalid_argument("Unknown time zone: " + name);
  setenv("TZ", name.c_str(), 1);
  // localtime_r need not notice a changed TZ by itself.
  tzset();
}

void WallClock::Freeze(int64_t unixSeconds) {
  // Stored before the flag, so a thread that sees the clock frozen also sees this time.
  _frozenMicroseconds = unixSeconds * MICROSECONDS_PER_SECOND;
  _frozen = true;
}

// Microseconds keep short steps accurate: a sixtieth of a second adds 16667.
void WallClock::Advance(double seconds) { _frozenMicroseconds += std::llround(seconds * MICROSECONDS_PER_SECOND); }

WallClock& Clock() {
  static WallClock clock;
  return clock;
}

}  // namespace platform
