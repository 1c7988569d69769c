#pragma once

#include "home/events/holiday/HolidayDialog.h"
#include "home/events/holiday/HolidayDialogContent.h"
#include "home/events/holiday/HolidayEvent.h"

/// The icon of the Christmas offer.
class HomeEventChristmas : public HolidayEvent {
 public:
  HomeEventChristmas() : HolidayEvent(HolidayOffer::CHRISTMAS) {}

  static bool IsShow() { return HolidayOffer::CHRISTMAS.IsOpen(); }
  auto ShowChristmasDialog(std::string route) { return ShowDialog(std::move(route)); }
};

/// The host of its dialog.
class ChristmasDialog : public HolidayDialog {};

/// The body of its dialog.
class ChristmasDialogContent : public HolidayDialogContent {
 public:
  ChristmasDialogContent() : HolidayDialogContent(HolidayOffer::CHRISTMAS) {}
};
