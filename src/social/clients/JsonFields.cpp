/*
 * Turns the fields of a JSON record into values. Member finds a field, and the other two convert
 * what it gives. An absent field reads as null, which is date 0, while malformed input throws, so
 * a caller must be ready to catch.
 */
#include "social/clients/JsonFields.h"

#include <algorithm>
#include <cstdio>

#include "core/utils/TimeUtils.h"

namespace JsonFields {
namespace {

constexpr int64_t MILLISECONDS = 1000;

/// Takes a fraction of a second, such as ".25", off the start of `text`.
int64_t TakeMilliseconds(std::string_view& text) {
  if (!text.starts_with('.')) return 0;
  // If the digits reach the end of the text, the search gives npos, and substr cuts the length to
  // what is there.
  const std::string_view digits = text.substr(1, text.find_first_not_of("0123456789", 1) - 1);
  text.remove_prefix(1 + digits.size());
  // Padded, then cut to three digits: ".25" becomes "25000", then "250". A longer fraction is cut,
  // not rounded.
  return std::stoi((std::string(digits) + "000").substr(0, 3));
}

/// Of a zone such as "Z" or "+05:30", in seconds.
int OffsetOf(const std::string& zone) {
  if (zone.empty() || zone == "Z") return 0;
  char sign = 0;
  int hours = 0;
  int minutes = 0;
  if (std::sscanf(zone.c_str(), "%c%2d:%2d", &sign, &hours, &minutes) != 3 || (sign != '+' && sign != '-')) {
    throw std::invalid_argument("a bad time zone");
  }
  // "+05:30" gives 19800 and "-05:30" gives -19800.
  return (sign == '+' ? 1 : -1) * (hours * TimeUtils::SECONDS_PER_HOUR + minutes * TimeUtils::SECONDS_PER_MINUTE);
}

}  // namespace

const nlohmann::json& Member(const nlohmann::json& object, const char* key) {
  // Static because a reference to it is returned and must outlive the call.
  static const nlohmann::json ABSENT;
  if (!object.is_object()) throw std::invalid_argument("a record is no object");
  const auto found = object.find(key);
  return found == object.end() ? ABSENT : *found;
}

int64_t AsDate(const nlohmann::json& value) {
  if (value.is_null()) return 0;
  const auto text = value.get<std::string>();
  DateTime date;
  int length = 0;
  const int fields = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &date.Year, &date.Month, &date.Day,
                                 &date.Hour, &date.Minute, &date.Second, &length);
  if (fields != 6) throw std::invalid_argument("a bad date");
  std::string_view rest = std::string_view(text).substr(length);
  // Has to come first, so that only the zone is left in `rest`. A date without one is taken as
  // local time.
  const int64_t fraction = TakeMilliseconds(rest);
  date.Kind = rest.empty() ? DateTimeKind::Local : DateTimeKind::Utc;
  // A zone ahead of UTC is subtracted: 1970-01-01T05:30:01.25+05:30 gives (19801 - 19800) * 1000 +
  // 250 = 1250.
  return (TimeUtils::DateTimeToUnixTime(date) - OffsetOf(std::string(rest))) * MILLISECONDS + fraction;
}

int AsEnumValue(const nlohmann::json& value, std::initializer_list<std::string_view> wireTexts) {
  if (!value.is_string()) return As<int>(value);
  const auto found = std::ranges::find(wireTexts, value.get<std::string>());
  if (found == wireTexts.end()) throw std::invalid_argument("an unknown name");
  // The position is the value, so the texts must follow the enum's order from 0 without gaps.
  return static_cast<int>(found - wireTexts.begin());
}

}  // namespace JsonFields
