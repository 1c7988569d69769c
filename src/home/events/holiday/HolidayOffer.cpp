/*
 * Decides whether a holiday offer is open, from a window of days set by remote configuration.
 * IsOpen checks the player's login days and puzzle index first, then has GetOpenTime parse the
 * window for the present local year and asks whether now falls in it. Start and End are both
 * parsed for that one year, so a window across the new year has its end before its start. Contains
 * and EndAfter each allow for this.
 */
#include "home/events/holiday/HolidayOffer.h"

#include <charconv>
#include <chrono>

#include "backend/cloud/CloudServicesManager.h"
#include "backend/data/UserDataManager.h"
#include "board/RemoteConfigKeys.h"
#include "core/Managers.h"
#include "core/assets/ResourceUtils.h"
#include "economy/store/BaseIapManager.h"
#include "economy/store/PurchaseRoute.h"
#include "economy/store/ShopProducts.h"

namespace {

constexpr int LEAST_LOGIN_DAYS = 2;

/// A month or a day: one or two digits.
std::optional<unsigned> ParseNumber(std::string_view text) {
  unsigned number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // An empty text or one with a sign fails in from_chars, and trailing characters leave end short
  // of the text's end.
  if (error != std::errc() || end != text.end() || text.size() > 2) return std::nullopt;
  return number;
}

std::optional<DateTime> ParseDay(std::string_view text, int year) {
  const size_t slash = text.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const auto month = ParseNumber(text.substr(0, slash));
  const auto day = ParseNumber(text.substr(slash + 1));
  if (!month || !day) return std::nullopt;
  // Turns down days such as 2/30, and 2/29 outside leap years.
  if (!(std::chrono::year(year) / std::chrono::month(*month) / std::chrono::day(*day)).ok()) return std::nullopt;
  return DateTime{.Year = year, .Month = static_cast<int>(*month), .Day = static_cast<int>(*day)};
}

}  // namespace

// HolidayEvent and HolidayDialogContent keep a reference to the offer they are given, so it has to
// outlive them.
const HolidayOffer HolidayOffer::BLACK_FRIDAY = {.Kind = HomeEvent::BlackFridayGift,
                                                 .WindowKey = RemoteConfigKeys::BLACK_FIRDAY_BUNDLE,
                                                 .ProductId = ShopProducts::BlackFriday,
                                                 .DialogKey = ResourceUtils::BLACK_FRIDAY_GIFT_DIALOG,
                                                 .AutoRoute = PurchaseRoute::BLACK_FRIDAY_DIALOG,
                                                 .IconRoute = PurchaseRoute::ICON_BLACK_FRIDAY_DIALOG,
                                                 .PopTimeKey = UserDataKeys::LastBlackFridayGiftPopTime};

// A PopTimeKey of its own keeps the automatic openings of the two offers from delaying each other.
const HolidayOffer HolidayOffer::CHRISTMAS = {.Kind = HomeEvent::ChristmasGift,
                                              .WindowKey = RemoteConfigKeys::CHRISTMAS_BUNDLE,
                                              .ProductId = ShopProducts::Christmas,
                                              .DialogKey = ResourceUtils::CHRISTMAS_GIFT_DIALOG,
                                              .AutoRoute = PurchaseRoute::CHRISTMAS_DIALOG,
                                              .IconRoute = PurchaseRoute::ICON_CHRISTMAS_DIALOG,
                                              .PopTimeKey = UserDataKeys::LastChristmasGiftPopTime};

std::optional<HolidayWindow> HolidayWindow::Parse(std::string_view text, int year) {
  std::string compact(text);
  std::erase(compact, ' ');
  const size_t dash = compact.find('-');
  if (dash == std::string::npos) return std::nullopt;
  const std::string rest = compact.substr(dash + 1);

  const std::optional<DateTime> first = ParseDay(compact.substr(0, dash), year);
  // A second dash and what follows it are ignored. Without one, find gives npos and substr takes
  // the whole rest.
  std::optional<DateTime> last = ParseDay(rest.substr(0, rest.find('-')), year);
  if (!first || !last) return std::nullopt;
  // Makes the end exclusive. After 12/31 the day is 32, which DateTimeToUnixTime has to carry into
  // January.
  ++last->Day;
  return HolidayWindow{*first, *last};
}

bool HolidayWindow::Contains(int64_t unixSeconds) const {
  const int64_t start = TimeUtils::DateTimeToUnixTime(Start);
  const int64_t end = TimeUtils::DateTimeToUnixTime(End);
  if (start <= end) return unixSeconds >= start && unixSeconds < end;
  // With 12/20-1/5 the start is 20 December and the end 6 January of the same year, so 25 December
  // passes the first test and 3 January the second.
  return unixSeconds >= start || unixSeconds < end;
}

int64_t HolidayWindow::EndAfter(int64_t unixSeconds) const {
  DateTime end = End;
  // For the same window, 25 December lies after that end, so the next year's is taken. On 3
  // January the end is still ahead and the year stays.
  if (TimeUtils::DateTimeToUnixTime(end) < unixSeconds) ++end.Year;
  return TimeUtils::DateTimeToUnixTime(end);
}

std::optional<HolidayWindow> HolidayOffer::GetOpenTime() const {
  return HolidayWindow::Parse(Managers::CloudServices->GetStringRemoteConfig(WindowKey), TimeUtils::LocalNow().Year);
}

bool HolidayOffer::IsOpen() const {
  if (Managers::UserData->LoginDays() < LEAST_LOGIN_DAYS) return false;
  const int firstIndex = Managers::CloudServices->GetIntRemoteConfig(RemoteConfigKeys::FIRST_HOLIDAY_BUNDLE);
  // A negative index closes the offer for every player.
  if (firstIndex < 0 || Managers::UserData->CurrentPuzzleIndex() < firstIndex) return false;
  const std::optional<HolidayWindow> window = GetOpenTime();
  return window && window->Contains(TimeUtils::GetUnixTimestamp()) && !Managers::Iap->IsPurchased(ProductId);
}
