/*
 * Gives the keys by which the shop finds an entry's price, rewards, template and localized name.
 */
#pragma once

/// The ids of the store's products.
class ShopProducts {
 public:
  // Two entries of the shop that are no products.
  static constexpr const char* FreeCoin = "free.coin";
  // Listed by `MiniShopDelegate`, not by `ShopDelegate`, which still holds its template.
  static constexpr const char* MoreOffers = "more.offers";

  static constexpr const char* NoAdBundle = "zandorell_lifetime_noads";
  static constexpr const char* BeginBundle = "zandorell_beginner_bundle";
  static constexpr const char* MasterBundle = "zandorell_master_bundle";
  static constexpr const char* MegaBundle = "zandorell_mega_bundle";
  static constexpr const char* GiantBundle = "zandorell_giant_bundle";
  static constexpr const char* Coin100 = "zandorell_coins_100";
  static constexpr const char* Coin1000 = "zandorell_coins_1000";
  static constexpr const char* Coin5000 = "zandorell_coins_5000";
  // `ShopDelegate` has no template for this one or for Christmas, so listing either would make
  // `GetProductResPath` throw.
  static constexpr const char* BlackFriday = "zandorell_blackfriday_bundle";
  static constexpr const char* Christmas = "zandorell_christmas_bundle";
};
