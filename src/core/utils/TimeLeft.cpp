/*
 * Splits a number of seconds into the largest unit it fills and the next smaller one, and picks
 * the text key to match.
 */
#include "core/utils/TimeLeft.h"

#include "core/utils/TimeUtils.h"

TimeLeft TimeLeft::Of(int64_t seconds, Boundary boundary) {
  struct Unit {
    int64_t Seconds;
    int64_t SmallerSeconds;
    const char* WholeKey;
    const char* MixedKey;
  };
  constexpr Unit UNITS[] = {{TimeUtils::SECONDS_PER_DAY, TimeUtils::SECONDS_PER_HOUR, DAY, DAY_HOUR},
                            {TimeUtils::SECONDS_PER_HOUR, TimeUtils::SECONDS_PER_MINUTE, HOUR, HOUR_MINUTE},
                            {TimeUtils::SECONDS_PER_MINUTE, 1, MINUTE, MINUTE_SECOND}};

  for (const Unit& unit : UNITS) {
    // With `SmallerUnit`, exactly 3600 skips the hour row and comes out as 60 whole minutes.
    if (seconds < unit.Seconds || (seconds == unit.Seconds && boundary == Boundary::SmallerUnit)) continue;
    const int64_t whole = seconds / unit.Seconds;
    // Cuts off anything finer: 90061 leaves 3661 after one day, which gives 1 hour.
    const int64_t rest = seconds % unit.Seconds / unit.SmallerSeconds;
    if (rest == 0) return {unit.WholeKey, {whole}};
    return {unit.MixedKey, {whole, rest}};
  }
  return {SECOND, {seconds}};
}
