/*
 * Gives the key texts one home, so that the default table and the code that asks for a setting use
 * the same spelling. The class holds no state; its functions build or extend a table that the
 * caller owns.
 */
#pragma once

#include <map>
#include <string>
#include <variant>

/// The remote-configuration keys that the game reads, and what each answers while the service says nothing.
class RemoteConfigKeys {
 public:
  /// Lists of integers travel as comma-separated text.
  using Value = std::variant<int, bool, std::string>;
  using Table = std::map<std::string, Value, std::less<>>;

  // The text is what identifies a setting; the constant's name matters only in the code and may
  // differ from it, as with `RATE_SHOW` and `OPEN_PUZZLE_ADJUST`.
  static constexpr const char* FIRST_INTERSTITIAL = "first_interstitial";
  static constexpr const char* INTERSTITIAL_INTERVAL_ENTER = "interstitial_interval_enter";
  static constexpr const char* INTERSTITIAL_INTERVAL_DONE = "interstitial_interval_done";
  static constexpr const char* INTERSTITIAL_INTERVAL_RETRY = "interstitial_interval_retry";
  static constexpr const char* INTERSTITIAL_INTERVAL_PAUSE = "interstitial_interval_pause";
  static constexpr const char* RATE_SHOW = "rate_interval";
  static constexpr const char* BOOSTER_OPEN_LEVEL = "booster_open_level";
  static constexpr const char* STREAK_OPEN_LEVEL = "streak_open_level";
  static constexpr const char* TIME_CONTROL_DELTA = "time_control_delta";
  // The default is the text "-1", not the integer, so the value has to be read as text.
  static constexpr const char* LOG_GAME_MATCH_LEVELS = "log_game_item_match";
  static constexpr const char* DEVICE_FIT_DATA = "device_fit_data";
  static constexpr const char* OPEN_PUZZLE_ADJUST = "lv_extra_config";
  // The table compares keys byte by byte, so the capital letter is part of the key.
  static constexpr const char* OPEN_IN_APP_UPATE = "In_app_updates";
  static constexpr const char* AD_BREAK_CONFIG = "ad_break";
  // Holds the list that `LevelCatalogue::IsLoopRule` checks. The default has 13 numbers: a header
  // of 3, whose last says 10, and then 10 factors.
  static constexpr const char* LOOP_PUZZLE_DEEP_CONFIG = "lv_loop_puzzle_config";
  static constexpr const char* TOP10_AD_REVENUE_VALUE = "top10_ad_revenue_within_3days";
  static constexpr const char* TOP30_AD_REVENUE_VALUE = "top30_ad_revenue_within_3days";
  static constexpr const char* SOLD_OUT_LEVEL_OPEN = "sold_out_level_open";
  static constexpr const char* MOVE_SHELF_LEVEL_OPEN = "move_shelf_level_open";
  static constexpr const char* FIRST_HOLIDAY_BUNDLE = "first_holiday_bundle";
  // The default is a text with a span of days, whereas `FIRST_HOLIDAY_BUNDLE` has the integer 1.
  static constexpr const char* BLACK_FIRDAY_BUNDLE = "black_friday_bundle";
  static constexpr const char* CHRISTMAS_BUNDLE = "christmas_bundle";
  static constexpr const char* OPEN_AD_PLATFORM = "ad_open";
  static constexpr const char* OPEN_AD_BG_INTERVAL = "ad_open_bg_interval";
  static constexpr const char* DAILY_REWARDS_BOUNDARY = "daily_checkin_boundary";
  static constexpr const char* DAILY_REWARDS_INTERVAL = "daily_checkin_interval";
  static constexpr const char* ATT_REWARD_CONFIG = "ATT_Reward";
  static constexpr const char* PUSH_CONFIG = "push_config";

  // Builds a new table on each call, so a caller may change its copy freely.
  static Table GetDefaultValues();
  /// Adds this game's keys to the framework's. Throws when the table already holds one that only the game may bring.
  static void AddProjectDefaultValues(Table& defaults);
};
