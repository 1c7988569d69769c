#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

enum class RewardState { NotMeetCondition = 0, Claimed = 1, CanClaim = 2 };

struct DailyPrefKeys {
  static constexpr const char* DailyCheckInData = "_CHECKIN_DATA";
};

/// The stored record of the daily check-in.
struct DailyPrefData {
  static constexpr int DAYS = 7;
  static constexpr int BOXES = 5;

  /// None for a text that is not a whole, usable record.
  static std::optional<DailyPrefData> FromJson(std::string_view text);
  std::string ToJson() const;

  int LoginDays = 0;
  /// Unix seconds of the last counting.
  int LastRecordDay = 0;
  std::array<RewardState, DAYS> EachDayClaimState{};
  std::array<RewardState, BOXES> EachBoxClaimState{};
  /// Login days between two boxes.
  int Interval = 0;
  int Stage = 0;
  /// The login day on which the present row of boxes began.
  int BoxStageStartDay = 0;
  int IsTodayDialogShow = 0;
};
