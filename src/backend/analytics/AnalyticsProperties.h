/*
 * Holds the keys under which user properties and super properties are reported, as compile-time
 * strings with no behaviour. ProductAnalytics sends the time zone, language and attribution keys,
 * so changing a string here changes the key that the services receive.
 */
#pragma once

/// The names of the user properties.
class AnalyticsUserProperties {
 public:
  static constexpr const char* MAX_LEVEL = "max_lv";
  static constexpr const char* LAST_OPEN_TIME = "last_open_time";
  static constexpr const char* TOTAL_FAIL = "failed";
  static constexpr const char* TOTAL_REVIVE = "revive";
  // CloudServicesManager registers its cutting rule under this key at Startup: steps of 0.1 below
  // 20, whole numbers from 20 up.
  static constexpr const char* AD_LTV = "lt_ad_value";
  static constexpr const char* LOGIN_DAYS = "lt_login_days";
  static constexpr const char* STREAK_LOGIN_DAYS = "streak_login_days";
  static constexpr const char* MAX_STREAK_LOGIN_DAYS = "max_streak_login_days";
  static constexpr const char* ATTRIBUTION_NETWORK = "adjust_network";
  static constexpr const char* ATTRIBUTION_CAMPAIGN = "adjust_campaign";
  static constexpr const char* ATTRIBUTION_ADGROUP = "adjust_adgroup";
  static constexpr const char* ATTRIBUTION_CREATIVE = "adjust_creative";
  static constexpr const char* USER_TIME_ZONE = "user_timezone";
  static constexpr const char* USER_LANGUAGE = "user_language";
  static constexpr const char* TOTAL_CONSUME_VALUE = "total_consume_value";
};

/// The names of the properties that go along with every event.
class AnalyticsSuperProperties {
 public:
  static constexpr const char* Heart = "heart";
  static constexpr const char* BankHeart = "bank_heart";
};
