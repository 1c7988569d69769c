#pragma once

#include "core/utils/TimeUtils.h"

/// The time as the home events see it.
namespace LocalDay {

/// By the local clock, with the fraction of the present second.
inline double SecondsSinceMidnight() {
  constexpr int PER_SECOND = 1000;
  const int64_t milliseconds = TimeUtils::GetUnixUnixTimeMilliseconds();
  const DateTime now = TimeUtils::UnixTimeToLocal(milliseconds / PER_SECOND);
  const int whole = now.Hour * TimeUtils::SECONDS_PER_HOUR + now.Minute * TimeUtils::SECONDS_PER_MINUTE + now.Second;
  return whole + static_cast<double>(milliseconds % PER_SECOND) / PER_SECOND;
}

/// Unix seconds in the 32 bits that the preferences hold.
inline int StampNow() { return static_cast<int>(TimeUtils::GetUnixTimestamp()); }

}  // namespace LocalDay
