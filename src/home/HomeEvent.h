#pragma once

/// The kinds of home event.
enum class HomeEvent {
  Golden = 0,
  Spin = 1,
  StarBox = 2,
  Streak = 3,
  DailyCheckIn = 4,
  Share = 5,
  BlackFridayGift = 6,
  ChristmasGift = 7,
};
