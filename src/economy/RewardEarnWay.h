/*
 * Gives each origin of a reward one constant label, spelled exactly like its member, so that
 * callers don't type the text themselves.
 */
#pragma once

/// Where a reward came from. The inventory labels the change with it.
class RewardEarnWay {
 public:
  // These are plain character pointers, so `==` compares addresses; compare the text through
  // `std::string_view`.
  static constexpr const char* HomeGolden = "HomeGolden";
  static constexpr const char* HomeStarBox = "HomeStarBox";
  static constexpr const char* HomeSpin = "HomeSpin";
  static constexpr const char* BuyToolByCoin = "BuyToolByCoin";
  static constexpr const char* BuyToolByAd = "BuyToolByAd";
  static constexpr const char* BuyCoinByAd = "BuyCoinByAd";
  static constexpr const char* Done = "Done";
  static constexpr const char* DeepLink = "DeepLink";
  static constexpr const char* HomeStreak = "HomeStreak";
  static constexpr const char* AdBreak = "AdBreak";
  static constexpr const char* Daily = "Daily";
  static constexpr const char* AttGuide = "AttGuide";
  static constexpr const char* Shop = "Shop";
  static constexpr const char* ShopFreeCoin = "ShopFreeCoin";
};
