/*
 * Names the starting points as plain strings, so that a route can travel as a `std::string` from
 * whoever opens an offer or a shop down to `Pay` and `OnIAPShowing`. The remove-ads body also puts
 * it into its "Noads_pop_show" event. A constant's name and its text need not match, so take the
 * text from here and do not derive it.
 */
#pragma once

/// Where a purchase started, for the analytics.
class PurchaseRoute {
 public:
  // `ShopDialog` and `ShopDialogContent` hold this one until a caller sets their route.
  static constexpr const char* UNKNOWN = "unknown";
  static constexpr const char* BUY_REFRESH = "buy_refresh";
  static constexpr const char* BUY_HINT = "buy_hint";
  static constexpr const char* BUY_MORE_TIME = "buy_more_time";
  static constexpr const char* HOME_SHOP = "home_shop";
  static constexpr const char* REFILL_HEART = "refill_heart";
  static constexpr const char* BUY_ROCKET = "buy_rocket";
  static constexpr const char* BUY_CLOCK = "buy_clock";
  // `RemoveAdsOffer` starts out with this one, until `Init` replaces it.
  static constexpr const char* REMOVE_AD_DIALOG = "remove_ad_dialog";
  static constexpr const char* DAILY_BUNDLE_DIALOG = "daily_bundle_dialog";
  static constexpr const char* ICON_DAILY_BUNDLE_DIALOG = "icon_daily_bundle_dialog";
  static constexpr const char* ICON_REMOVE_AD_DIALOG = "icon_remove_ad_dialog";
  static constexpr const char* NEW_MILESTONE_DIALOG = "new_milestone_dialog";
  // The text says "beginner" where the name says BEGIN.
  static constexpr const char* BEGIN_BUNDLE_DIALOG = "beginner_bundle_dialog";
  static constexpr const char* MASTER_BUNDLE_DIALOG = "master_bundle_dialog";
  static constexpr const char* BLACK_FRIDAY_DIALOG = "black_friday_dialog";
  static constexpr const char* CHRISTMAS_DIALOG = "christmas_dialog";
  static constexpr const char* ICON_BLACK_FRIDAY_DIALOG = "icon_black_friday_dialog";
  static constexpr const char* ICON_CHRISTMAS_DIALOG = "icon_christmas_dialog";
  // The text ends in "_x", which the name lacks.
  static constexpr const char* REMOVE_AD_BANNER = "remove_ad_banner_x";
  static constexpr const char* REMOVE_AD_BREAK = "remove_ad_break";
  static constexpr const char* REMOVE_AD_HUD = "remove_ad_hud";
  static constexpr const char* REMOVE_AD_GAME_LV = "remove_ad_game_lv";
  static constexpr const char* COIN_HUD = "coin_hud";
  static constexpr const char* REVIVE_NO_COIN = "revive_no_coin";
  static constexpr const char* FAIL_BUNDLE = "fail_bundle";
  static constexpr const char* EDIT_NAME = "edit_name";
  static constexpr const char* CREATE_TEAM = "create_team";
};
