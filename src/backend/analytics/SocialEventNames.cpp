/*
 * Lists the exact event names meant for the social-login service. The milestone names that
 * UAEventReporter builds, such as "get_14_coins" or "view_3_inters", are all in it, so a threshold
 * changed there needs its name changed here too.
 */
#include "backend/analytics/SocialEventNames.h"

// The set is built on the first call and shared by reference afterwards. Lookups are exact and
// case-sensitive: "Stage_clear_10" is found, while "stage_clear_10" and "Stage_clear_11" are not.
// The order of the entries has no effect, because std::set sorts them.
const std::set<std::string>& SocialEventNames::Events() {
  // clang-format off
  static const std::set<std::string> events = {
      "Stage_clear_1", "Stage_clear_10", "Stage_clear_100", "Stage_clear_125", "Stage_clear_15", "Stage_clear_150",
      "Stage_clear_2", "Stage_clear_20", "Stage_clear_200", "Stage_clear_25", "Stage_clear_3", "Stage_clear_30",
      "Stage_clear_300", "Stage_clear_4", "Stage_clear_40", "Stage_clear_400", "Stage_clear_5", "Stage_clear_50",
      "Stage_clear_500", "Stage_clear_6", "Stage_clear_60", "Stage_clear_600", "Stage_clear_7", "Stage_clear_70",
      "Stage_clear_700", "Stage_clear_8", "Stage_clear_80", "Stage_clear_9", "Stage_clear_90", "Stage_clear_110",
      "Stage_clear_120", "Stage_clear_130", "Stage_clear_140", "Stage_clear_160", "Stage_clear_170", "Stage_clear_180",
      "Stage_clear_190", "Stage_clear_14", "Stage_clear_22", "Stage_clear_33", "Stage_clear_13", "Stage_clear_32",
      "Stage_clear_64", "play_949s_in_stage", "play_1590s_in_stage", "play_3121s_in_stage", "play_6694s_in_stage",
      "play_16098s_in_stage", "view_3_inters", "view_7_inters", "view_12_inters", "view_24_inters", "view_53_inters",
      "view_2_rvs", "view_5_rvs", "view_16_rvs", "fail_1_time", "fail_3_times", "fail_12_times", "get_14_coins",
      "get_24_coins", "get_44_coins", "get_83_coins", "get_184_coins", "active_for_2d", "active_for_3d",
      "active_for_4d", "active_for_6d", "clear_18_and_revive_2", "top10_ad_revenue_within_3days",
      "top30_ad_revenue_within_3days",
  };
  // clang-format on
  return events;
}
