#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Component;
}

enum class DateTimeKind { Unspecified, Utc, Local };

/// A calendar date and clock time. One of unspecified kind counts as local.
struct DateTime {
  int Year = 1970;
  int Month = 1;
  int Day = 1;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
  DateTimeKind Kind = DateTimeKind::Unspecified;

  /// 0 for Sunday to 6 for Saturday.
  int DayOfWeek() const;
  bool IsSameDate(const DateTime& other) const {
    return Year == other.Year && Month == other.Month && Day == other.Day;
  }
  bool operator==(const DateTime&) const = default;
};

/// Unix time, day tests and clock texts. Only what says "Local" or "Current" uses the device's calendar; the rest is
/// UTC.
class TimeUtils {
 public:
  static constexpr int SECONDS_PER_MINUTE = 60;
  static constexpr int SECONDS_PER_HOUR = 3600;
  static constexpr int SECONDS_PER_DAY = 86400;

  static int64_t GetUnixTimestamp();
  static int64_t GetUnixUnixTimeMilliseconds();
  /// Seconds since the stamp; negative when it lies ahead.
  static int64_t Elpased(int64_t since);

  static DateTime UnixTimeToDateTime(int64_t unixTimeSeconds);
  static DateTime UnixTimeToLocal(int64_t unixTimeSeconds);
  static DateTime LocalNow() { return UnixTimeToLocal(GetUnixTimestamp()); }
  /// Fields beyond their range carry over, so that day 32 is in the next month.
  static int64_t DateTimeToUnixTime(const DateTime& dateTime);

  static bool IsToday(int64_t unixTimeSeconds);
  static bool IsYesterday(int64_t unixTimeSeconds);
  static bool IsLocalToday(int64_t unixTimeSeconds);
  /// Weeks run from Monday to Sunday.
  static bool IsSameWeekWithToday(int64_t unixTimeSeconds);
  /// Whole spans of 24 hours, not calendar dates.
  static int GetDaysElapsed(int64_t unixTimeSeconds);
  /// Both ends are included.
  static bool IsCurrentTimeBetween(const DateTime& startTime, const DateTime& endTime);
  /// 0 in the first second of a day.
  static int GetSecondsUntilEndOfDay();
  static int GetSecondsUntilEndOfWeek();

  /// "2026-03-02 19:00:00"
  static std::string FormatUnixTime(int64_t unixTimeSeconds);
  /// "04:07"
  static std::string FormatSecondToMS(float second);
  /// "4:07"
  static std::string FormatSecondToMSS(int seconds);
  /// "01:04:07"
  static std::string FormatSecondToHMS(int seconds);
  /// "4m", "1h" or "1h4m"
  static std::string FormatMinuteToHm(int minute);
  /// Localized, in at most two units. Exactly a minute, hour or day stays in the smaller unit ("60m").
  static std::string FormatTimeLeft(int64_t seconds);
  /// Binds the text of `FormatTimeLeft` to a label, so that it follows the language.
  static void SetFormatTimeLeft(engine::Component& text, int64_t seconds);

  /// The zone's identifier, such as "Asia/Tokyo".
  static std::string GetTimeZone();
  /// The zone's offset from UTC in hours, without daylight saving.
  static double GetTimeZoneDouble();
};
