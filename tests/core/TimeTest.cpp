/*
 * Checks calendar arithmetic and countdown texts against a frozen clock. Tests that depend on the
 * present moment set a zone and an instant first, then compare results on both sides of a
 * boundary, usually one second apart. Zones far from UTC are chosen so that mixing up local and
 * UTC days changes the answer.
 */
#include "core/localization/TimeFormatter.h"
#include "core/utils/TimeUtils.h"
#include "platform/WallClock.h"
#include "tests/support/GameTest.h"

namespace {

constexpr int DAY = TimeUtils::SECONDS_PER_DAY;
constexpr int HOUR = TimeUtils::SECONDS_PER_HOUR;
/// 2026-03-02 00:00:00 UTC.
constexpr int64_t MONDAY = 1772409600;

// The instant is in Unix seconds whatever the zone; the zone alters only how that instant reads as
// local time.
void SetNow(int64_t seconds, const std::string& zone = "UTC") {
  platform::Clock().SetZone(zone);
  platform::Clock().Freeze(seconds);
}

TEST(TimeUtilsTest, CountsToTheEndOfTheUtcDayAndWeek) {
  struct Case {
    int64_t Now;
    int Day, Week;
  };
  // At midnight exactly the day has 0 seconds left while the week has a full 7 days. One second
  // later they are 86399 and 604799. A day before Monday is Sunday 00:00, which gives 0 and 86400.
  for (const Case& c : {Case{MONDAY, 0, 7 * DAY}, Case{MONDAY + 1, DAY - 1, 7 * DAY - 1}, Case{MONDAY - DAY, 0, DAY},
                        Case{MONDAY - 1, 1, 1}}) {
    SetNow(c.Now, "Asia/Tokyo");
    EXPECT_EQ(TimeUtils::GetSecondsUntilEndOfDay(), c.Day) << c.Now;
    EXPECT_EQ(TimeUtils::GetSecondsUntilEndOfWeek(), c.Week) << c.Now;
  }
}

TEST(TimeUtilsTest, UtcAndLocalDaysTurnAtTheirOwnMidnights) {
  // In Tokyo it is Monday 09:01, so the local day began nine hours before UTC midnight. MONDAY - 1
  // is therefore today locally but yesterday in UTC.
  SetNow(MONDAY + 60, "Asia/Tokyo");
  EXPECT_FALSE(TimeUtils::IsToday(MONDAY - 1));
  EXPECT_TRUE(TimeUtils::IsLocalToday(MONDAY - 9 * HOUR));
  EXPECT_FALSE(TimeUtils::IsLocalToday(MONDAY - 9 * HOUR - 1));
  EXPECT_TRUE(TimeUtils::IsYesterday(MONDAY - 1));
  EXPECT_TRUE(TimeUtils::IsYesterday(MONDAY - DAY));
  EXPECT_FALSE(TimeUtils::IsYesterday(MONDAY - DAY - 1));
  // The two moments lie 120 seconds apart across midnight, so elapsed days count full 24-hour
  // spans and not dates.
  EXPECT_EQ(TimeUtils::GetDaysElapsed(MONDAY - 60), 0);
  EXPECT_FALSE(TimeUtils::IsSameWeekWithToday(MONDAY - 1));
  EXPECT_TRUE(TimeUtils::IsSameWeekWithToday(MONDAY + 7 * DAY - 1));
  EXPECT_EQ(TimeUtils::LocalNow().DayOfWeek(), 1);
  EXPECT_EQ(TimeUtils::FormatUnixTime(MONDAY - 1), "2026-03-01 23:59:59");
}

TEST(TimeUtilsTest, TheDayThatDaylightSavingStartsHas23Hours) {
  platform::Clock().SetZone("America/New_York");
  const int64_t start = TimeUtils::DateTimeToUnixTime({2026, 3, 8});
  // The clocks skip an hour on 8 March, so adding 24 hours to the start of that day would
  // overshoot the next midnight by an hour.
  const int64_t end = TimeUtils::DateTimeToUnixTime({2026, 3, 9});
  EXPECT_EQ(end - start, 23 * HOUR);

  SetNow(end - 1, "America/New_York");
  EXPECT_TRUE(TimeUtils::IsLocalToday(start));
  EXPECT_FALSE(TimeUtils::IsLocalToday(start - 1));
  EXPECT_FALSE(TimeUtils::IsLocalToday(end));
  EXPECT_TRUE(TimeUtils::IsCurrentTimeBetween({2026, 3, 8}, {2026, 3, 8, 23, 59, 59}));
  // The offset is the standard one, although daylight saving makes it -4 at this moment.
  EXPECT_EQ(TimeUtils::GetTimeZoneDouble(), -5);
}

TEST(TimeUtilsTest, FormatsClockTexts) {
  // Fractions are cut off, not rounded. The largest unit does not wrap: 6000 seconds are 100
  // minutes, and 360061 are 100 hours, 1 minute and 1 second.
  EXPECT_EQ(TimeUtils::FormatSecondToMS(59.9f), "00:59");
  EXPECT_EQ(TimeUtils::FormatSecondToMS(6000), "100:00");
  EXPECT_EQ(TimeUtils::FormatSecondToHMS(360061), "100:01:01");
  EXPECT_EQ(TimeUtils::FormatMinuteToHm(61), "1h1m");
}

TEST(TimeLeftTest, TheTwoFormattersDifferOnlyAtTheUnitBoundaries) {
  // Until it is initialised the localized formatter returns an empty text.
  EXPECT_EQ(TimeFormatter::FormatTimeLeft(60), "");
  TimeFormatter::Instance().InitializationAsync();
  struct Case {
    int Seconds;
    const char *Smaller, *Larger, *Compact;
  };
  // At exactly 60 seconds, one hour or one day, TimeUtils keeps the smaller unit and TimeFormatter
  // moves to the larger. Past the boundary they agree: 3659 seconds are 1h 0m 59s, and with the
  // zero minutes dropped both give "1h".
  for (const Case& c :
       {Case{-5, "-5s", "-5s", "00:00"}, Case{60, "60s", "1m", "01:00"}, Case{3599, "59m 59s", "59m 59s", "59:59"},
        Case{HOUR, "60m", "1h", "1h"}, Case{3659, "1h", "1h", "1h"}, Case{3660, "1h 1m", "1h 1m", "1h 1m"},
        Case{DAY, "24h", "1d", "1d"}, Case{DAY + 3661, "1d 1h", "1d 1h", "1d 1h"}}) {
    EXPECT_EQ(TimeUtils::FormatTimeLeft(c.Seconds), c.Smaller);
    EXPECT_EQ(TimeFormatter::FormatTimeLeft(c.Seconds), c.Larger);
    EXPECT_EQ(TimeFormatter::FormatTimeLeftWithoutI18n(c.Seconds), c.Compact);
  }
}

}  // namespace
