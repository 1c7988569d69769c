#pragma once

#include "home/events/holiday/HolidayDialog.h"
#include "home/events/holiday/HolidayDialogContent.h"
#include "home/events/holiday/HolidayEvent.h"

/// The icon of the Black Friday offer.
class HomeEventBlackFriday : public HolidayEvent {
 public:
  HomeEventBlackFriday() : HolidayEvent(HolidayOffer::BLACK_FRIDAY) {}

  static bool IsShow() { return HolidayOffer::BLACK_FRIDAY.IsOpen(); }
  auto ShowBlackFridayDialog(std::string route) { return ShowDialog(std::move(route)); }
};

/// The host of its dialog.
class BlackFridayDialog : public HolidayDialog {};

/// The body of its dialog.
class BlackFridayDialogContent : public HolidayDialogContent {
 public:
  BlackFridayDialogContent() : HolidayDialogContent(HolidayOffer::BLACK_FRIDAY) {}
};
