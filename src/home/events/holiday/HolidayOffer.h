#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/utils/TimeUtils.h"
#include "home/HomeEvent.h"

/// The days of each year on which an offer stands, in local time. It may run across the new year.
struct HolidayWindow {
  /// Reads "M/d-M/d", whose last day is included. None for any other text, and for a day that the year lacks.
  static std::optional<HolidayWindow> Parse(std::string_view text, int year);

  bool Contains(int64_t unixSeconds) const;
  /// When the window that contains this time ends.
  int64_t EndAfter(int64_t unixSeconds) const;

  DateTime Start;
  /// The midnight after the last day.
  DateTime End;
};

/// What tells one holiday offer from the other.
struct HolidayOffer {
  HomeEvent Kind;
  /// The remote-configuration key of its window.
  const char* WindowKey;
  const char* ProductId;
  const char* DialogKey;
  /// The purchase routes of a dialog that opens by itself, and of one opened from the icon.
  const char* AutoRoute;
  const char* IconRoute;
  /// The preference that holds the time of the last automatic opening.
  const char* PopTimeKey;

  std::optional<HolidayWindow> GetOpenTime() const;
  /// Within its window, for a player who has come back on a second day and has not bought it.
  bool IsOpen() const;

  static const HolidayOffer BLACK_FRIDAY;
  static const HolidayOffer CHRISTMAS;
};
