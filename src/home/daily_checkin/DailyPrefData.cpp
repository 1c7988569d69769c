/*
 * Turns the check-in record into JSON text and back. Writing takes the fields as they are, while
 * reading is strict: text that does not parse, lacks one of the two lists or holds a day count out
 * of range gives no record at all, never a half-filled one.
 */
#include "home/daily_checkin/DailyPrefData.h"

#include "platform/OutsideJson.h"

using platform::Json;

namespace {

bool IsDayCount(int days) {
  constexpr int MAX_DAYS = 1'000'000;
  return days >= 0 && days <= MAX_DAYS;
}

}  // namespace

std::optional<DailyPrefData> DailyPrefData::FromJson(std::string_view text) {
  try {
    const Json json = platform::ParseOutsideJson(text);
    // Reading a list into an array throws when the list is too short.
    const DailyPrefData data{.LoginDays = json.value("LoginDays", 0),
                             .LastRecordDay = json.value("LastRecordDay", 0),
                             .EachDayClaimState = json.at("EachDayClaimState").get<std::array<RewardState, DAYS>>(),
                             .EachBoxClaimState = json.at("EachBoxClaimState").get<std::array<RewardState, BOXES>>(),
                             .Interval = json.value("Interval", 0),
                             .Stage = json.value("Stage", 0),
                             .BoxStageStartDay = json.value("BoxStageStartDay", 0),
                             .IsTodayDialogShow = json.value("IsTodayDialogShow", 0)};
    // An absent number reads as 0, so a record without Interval is refused here, while one without
    // LoginDays passes as zero days. An interval of 0 would put all the boxes of a row on the same
    // login day.
    if (data.Interval < 1 || !IsDayCount(data.LoginDays) || !IsDayCount(data.BoxStageStartDay)) return std::nullopt;
    return data;
  } catch (const Json::exception&) {
    return std::nullopt;
  }
}

// The names must match those in FromJson. States are written as the numbers of RewardState, so
// renumbering that enum changes what stored records mean.
std::string DailyPrefData::ToJson() const {
  return platform::ToText({{"LoginDays", LoginDays},
                           {"LastRecordDay", LastRecordDay},
                           {"EachDayClaimState", EachDayClaimState},
                           {"EachBoxClaimState", EachBoxClaimState},
                           {"Interval", Interval},
                           {"Stage", Stage},
                           {"BoxStageStartDay", BoxStageStartDay},
                           {"IsTodayDialogShow", IsTodayDialogShow}});
}
