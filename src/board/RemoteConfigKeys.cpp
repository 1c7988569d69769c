/*
 * Builds the table of default answers in layers: the framework's values first, then this game's
 * own keys, then the game's overrides. The middle layer may only add keys, while the last may
 * replace them or add more, so the order decides which value stands.
 */
#include "board/RemoteConfigKeys.h"

#include <stdexcept>

using namespace std::string_literals;

RemoteConfigKeys::Table RemoteConfigKeys::GetDefaultValues() {
  // The `s` suffix makes each text a `std::string`, so the variant's choice does not hang on how a
  // character pointer converts.
  Table defaults{
      {"adsdk_enable_banner", true},      {"adsdk_enable_interstitial", true},
      {"adsdk_enable_rewarded", true},    {OPEN_AD_PLATFORM, 0},
      {OPEN_AD_BG_INTERVAL, 0},           {DAILY_REWARDS_BOUNDARY, "26,46"s},
      {DAILY_REWARDS_INTERVAL, "5,4,3"s}, {ATT_REWARD_CONFIG, "10,5,3"s},
      {PUSH_CONFIG, "10,5,3"s},
  };
  AddProjectDefaultValues(defaults);
  return defaults;
}

void RemoteConfigKeys::AddProjectDefaultValues(Table& defaults) {
  const Table added{
      {FIRST_INTERSTITIAL, 6},
      {INTERSTITIAL_INTERVAL_ENTER, 60},
      {INTERSTITIAL_INTERVAL_DONE, 60},
      {INTERSTITIAL_INTERVAL_RETRY, 60},
      {INTERSTITIAL_INTERVAL_PAUSE, 60},
      {BOOSTER_OPEN_LEVEL, -1},
      {STREAK_OPEN_LEVEL, 80},
      {RATE_SHOW, "5,18,61"s},
      {TIME_CONTROL_DELTA, 0},
      {LOG_GAME_MATCH_LEVELS, "-1"s},
      {OPEN_PUZZLE_ADJUST, 0},
      {OPEN_IN_APP_UPATE, 0},
      {AD_BREAK_CONFIG, "-1,10,10,8,2"s},
      {TOP10_AD_REVENUE_VALUE, 0},
      {TOP30_AD_REVENUE_VALUE, 0},
      {LOOP_PUZZLE_DEEP_CONFIG, "300,0,10,58,53,55,62,56,58,54,62,55,63"s},
  };
  for (const auto& entry : added) {
    // `insert` keeps an existing entry and reports false, so a key that the framework layer
    // already holds ends in the exception, not in a silent loss.
    if (!defaults.insert(entry).second) throw std::invalid_argument("Duplicated remote config key: " + entry.first);
  }

  const Table overridden{
      {OPEN_AD_PLATFORM, 0},
      {OPEN_AD_BG_INTERVAL, 30},
      {DEVICE_FIT_DATA, R"({"DIS":[]})"s},
      {ATT_REWARD_CONFIG, "30,10,5"s},
      {SOLD_OUT_LEVEL_OPEN, 1},
      {MOVE_SHELF_LEVEL_OPEN, 1},
      {FIRST_HOLIDAY_BUNDLE, 1},
      {BLACK_FIRDAY_BUNDLE, "11/16-11/28"s},
      {CHRISTMAS_BUNDLE, "12/14-1/3"s},
  };
  // Assignment replaces or creates: `OPEN_AD_BG_INTERVAL` goes from 0 to 30, while
  // `DEVICE_FIT_DATA` first appears here.
  for (const auto& [key, value] : overridden) defaults[key] = value;
}
