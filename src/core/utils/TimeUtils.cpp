/*
 * Does calendar arithmetic on counts of seconds and renders them as text. Dates pass through
 * `ToCalendar` and `CalendarSeconds`, which know nothing of zones: for local time the offset is
 * added before the first, and the clock takes it out after the second. `IsToday` and
 * `IsSameWeekWithToday` compare floored day and week numbers instead of dates. The current time is
 * read from `platform::Clock()` on each call, so nothing here is cached.
 */
#include "core/utils/TimeUtils.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include <fmt/core.h>

#include "core/device/DeviceUtils.h"
#include "core/extensions/SceneObjectExtensions.h"
#include "core/localization/LocalizationManager.h"
#include "core/utils/TextUtils.h"
#include "core/utils/TimeLeft.h"
#include "platform/NativeBridge.h"
#include "platform/WallClock.h"

namespace {

constexpr int DAYS_PER_WEEK = 7;
constexpr int64_t SECONDS_PER_WEEK = DAYS_PER_WEEK * TimeUtils::SECONDS_PER_DAY;
/// The epoch was a Thursday.
constexpr int64_t MONDAY_BEFORE_EPOCH = -3 * TimeUtils::SECONDS_PER_DAY;
// `std::tm` counts years from 1900 and months from 0, so both conversions shift these two fields.
constexpr int TM_FIRST_YEAR = 1900;

// Rounds down for a positive divisor, where C++ division rounds toward zero. Second -1 therefore
// falls on day -1 and not on day 0.
int64_t FloorDivide(int64_t value, int64_t divisor) { return value / divisor - (value % divisor < 0 ? 1 : 0); }

int64_t DayNumber(int64_t seconds) { return FloorDivide(seconds, TimeUtils::SECONDS_PER_DAY); }

// Counts weeks from Monday 1969-12-29, so second 0 is three days into week 0 and week 1 begins at
// 345600, on Monday 1970-01-05.
int64_t WeekNumber(int64_t seconds) { return FloorDivide(seconds - MONDAY_BEFORE_EPOCH, SECONDS_PER_WEEK); }

DateTime ToCalendar(int64_t seconds, DateTimeKind kind) {
  const std::time_t time = seconds;
  std::tm parts{};
  // A local date arrives with its offset already added, so this must stay a UTC conversion;
  // `localtime_r` would apply the zone a second time.
  gmtime_r(&time, &parts);
  return {
      parts.tm_year + TM_FIRST_YEAR, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, kind};
}

/// Seconds since 1970-01-01 00:00:00 on the date's own calendar.
int64_t CalendarSeconds(const DateTime& dateTime) {
  std::tm parts{};
  parts.tm_year = dateTime.Year - TM_FIRST_YEAR;
  parts.tm_mon = dateTime.Month - 1;
  parts.tm_mday = dateTime.Day;
  parts.tm_hour = dateTime.Hour;
  parts.tm_min = dateTime.Minute;
  parts.tm_sec = dateTime.Second;
  // `timegm` applies no zone, as `mktime` would. `Kind` is not looked at here;
  // `DateTimeToUnixTime` deals with it afterwards.
  return timegm(&parts);
}

}  // namespace

int DateTime::DayOfWeek() const {
  const int64_t seconds = CalendarSeconds(*this);
  // Days since the Monday that began the week, 0 to 6. For 1970-01-01 this is 3 - 0 * 7 = 3, and
  // the shift to a Sunday start below makes it 4, Thursday.
  const int64_t daysSinceMonday = DayNumber(seconds - MONDAY_BEFORE_EPOCH) - WeekNumber(seconds) * DAYS_PER_WEEK;
  return static_cast<int>((daysSinceMonday + 1) % DAYS_PER_WEEK);
}

int64_t TimeUtils::GetUnixTimestamp() { return platform::Clock().UnixSeconds(); }

int64_t TimeUtils::GetUnixUnixTimeMilliseconds() { return platform::Clock().UnixMilliseconds(); }

int64_t TimeUtils::Elpased(int64_t since) { return GetUnixTimestamp() - since; }

DateTime TimeUtils::UnixTimeToDateTime(int64_t unixTimeSeconds) {
  return ToCalendar(unixTimeSeconds, DateTimeKind::Utc);
}

DateTime TimeUtils::UnixTimeToLocal(int64_t unixTimeSeconds) {
  // The offset is asked for the given moment, not for now, because daylight saving can make the
  // two differ.
  return ToCalendar(unixTimeSeconds + platform::Clock().UtcOffset(unixTimeSeconds), DateTimeKind::Local);
}

int64_t TimeUtils::DateTimeToUnixTime(const DateTime& dateTime) {
  const int64_t seconds = CalendarSeconds(dateTime);
  return dateTime.Kind == DateTimeKind::Utc ? seconds : platform::Clock().LocalToUnix(seconds);
}

bool TimeUtils::IsToday(int64_t unixTimeSeconds) { return DayNumber(unixTimeSeconds) == DayNumber(GetUnixTimestamp()); }

// A moment was yesterday if one day later is today. The shift is exact because each UTC day here
// has 86400 seconds.
bool TimeUtils::IsYesterday(int64_t unixTimeSeconds) { return IsToday(unixTimeSeconds + SECONDS_PER_DAY); }

bool TimeUtils::IsLocalToday(int64_t unixTimeSeconds) {
  return UnixTimeToLocal(unixTimeSeconds).IsSameDate(LocalNow());
}

bool TimeUtils::IsSameWeekWithToday(int64_t unixTimeSeconds) {
  return WeekNumber(unixTimeSeconds) == WeekNumber(GetUnixTimestamp());
}

int TimeUtils::GetDaysElapsed(int64_t unixTimeSeconds) {
  // The division rounds toward zero, so a stamp less than a day ahead gives 0, just like one from
  // the last 24 hours.
  return static_cast<int>(Elpased(unixTimeSeconds) / SECONDS_PER_DAY);
}

bool TimeUtils::IsCurrentTimeBetween(const DateTime& startTime, const DateTime& endTime) {
  // All three are compared as calendar seconds, so the `Kind` of the two bounds plays no part and
  // their fields are read against the local clock.
  const int64_t now = CalendarSeconds(LocalNow());
  return now >= CalendarSeconds(startTime) && now <= CalendarSeconds(endTime);
}

int TimeUtils::GetSecondsUntilEndOfDay() {
  const int64_t now = GetUnixTimestamp();
  // The last remainder turns the full 86400 of midnight into 0; one second later the result is
  // 86399.
  return static_cast<int>(((DayNumber(now) + 1) * SECONDS_PER_DAY - now) % SECONDS_PER_DAY);
}

int TimeUtils::GetSecondsUntilEndOfWeek() {
  const int64_t now = GetUnixTimestamp();
  // No remainder is taken here, so the first second of Monday gives the whole 604800 and the last
  // second of Sunday gives 1.
  return static_cast<int>(MONDAY_BEFORE_EPOCH + (WeekNumber(now) + 1) * SECONDS_PER_WEEK - now);
}

std::string TimeUtils::FormatUnixTime(int64_t unixTimeSeconds) {
  const DateTime time = UnixTimeToDateTime(unixTimeSeconds);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", time.Year, time.Month, time.Day, time.Hour, time.Minute,
                     time.Second);
}

// Drops the fraction and never rolls minutes into hours: 3725.9 gives "62:05".
std::string TimeUtils::FormatSecondToMS(float second) {
  // A countdown that has overrun stands at zero.
  const int seconds = static_cast<int>(std::max(second, 0.0f));
  return fmt::format("{:02}:{:02}", seconds / SECONDS_PER_MINUTE, seconds % SECONDS_PER_MINUTE);
}

std::string TimeUtils::FormatSecondToMSS(int seconds) {
  return fmt::format("{}:{:02}", seconds / SECONDS_PER_MINUTE, seconds % SECONDS_PER_MINUTE);
}

std::string TimeUtils::FormatSecondToHMS(int seconds) {
  // Hours are not capped at a day: 90000 gives "25:00:00".
  return fmt::format("{:02}:{:02}:{:02}", seconds / SECONDS_PER_HOUR, seconds % SECONDS_PER_HOUR / SECONDS_PER_MINUTE,
                     seconds % SECONDS_PER_MINUTE);
}

std::string TimeUtils::FormatMinuteToHm(int minute) {
  constexpr int MINUTES_PER_HOUR = 60;
  if (minute < MINUTES_PER_HOUR) return fmt::format("{}m", minute);
  // Must be tested before the mixed form, or 120 would read "2h0m".
  if (minute % MINUTES_PER_HOUR == 0) return fmt::format("{}h", minute / MINUTES_PER_HOUR);
  return fmt::format("{}h{}m", minute / MINUTES_PER_HOUR, minute % MINUTES_PER_HOUR);
}

std::string TimeUtils::FormatTimeLeft(int64_t seconds) {
  const TimeLeft left = TimeLeft::Of(seconds, TimeLeft::Boundary::SmallerUnit);
  return TextUtils::GetLocalizedString(LocalizationManager::BRISKO_COMMON_STRING_TABLE, left.Key, left.Arguments);
}

void TimeUtils::SetFormatTimeLeft(engine::Component& text, int64_t seconds) {
  const TimeLeft left = TimeLeft::Of(seconds, TimeLeft::Boundary::SmallerUnit);
  SetLocalizedString(text, LocalizationManager::BRISKO_COMMON_STRING_TABLE, left.Key, left.Arguments);
}

std::string TimeUtils::GetTimeZone() {
  return platform::Native().Call<std::string>(DeviceUtils::CALL_BRIDGE, "getTimeZone");
}

double TimeUtils::GetTimeZoneDouble() {
  // The cast keeps the division from being done in integers: 19800 seconds give 5.5, not 5.
  return static_cast<float>(platform::Clock().StandardUtcOffset()) / SECONDS_PER_HOUR;
}
