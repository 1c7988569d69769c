#pragma once

#include <cstdint>

#include "engine/text/TextArgs.h"

/// A span of time in at most two units: the key of its text and the numbers that fill it.
struct TimeLeft {
  /// The unit that exactly one minute, hour or day is given in.
  enum class Boundary { SmallerUnit, LargerUnit };

  static constexpr const char* DAY = "Time-Day";
  static constexpr const char* DAY_HOUR = "Time-Day-Hour";
  static constexpr const char* HOUR = "Time-Hour";
  static constexpr const char* HOUR_MINUTE = "Time-Hour-Minute";
  static constexpr const char* MINUTE = "Time-Minute";
  static constexpr const char* MINUTE_SECOND = "Time-Minute-Second";
  static constexpr const char* SECOND = "Time-Second";
  static constexpr const char* KEYS[] = {DAY, DAY_HOUR, HOUR, HOUR_MINUTE, MINUTE, MINUTE_SECOND, SECOND};

  static TimeLeft Of(int64_t seconds, Boundary boundary);

  const char* Key;
  engine::TextArgs Arguments;
};
