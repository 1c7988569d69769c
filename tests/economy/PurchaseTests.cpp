#include <array>

#include <fmt/format.h>

#include "Tovu/panels/Panel.h"
#include "backend/data/UserDataManager.h"
#include "core/assets/ResourceUtils.h"
#include "economy/counters/CoinHud.h"
#include "economy/store/IapManager.h"
#include "economy/store/ShopProducts.h"
#include "economy/store/dialogs/RemoveAdsDialog.h"
#include "engine/scene/Templates.h"
#include "tests/economy/EconomyTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class PurchaseTest : public EconomyTest {
 protected:
  // The mode is set before booting. The coins are counted afterwards, so CoinsGained leaves out
  // what the player started with, and a second call in the same test starts the count anew.
  void BootStore(const std::string& mode) {
    Do("standin billing " + mode);
    BootHome();
    coinsBefore = Amount("coin");
    Store().OnPurchaseFinished.Add([this](const std::string&, bool isSuccess) { results.push_back(isSuccess); });
  }
  static IapManager& Store() { return IapManager::Instance(); }
  void Buy(const std::string& product) { Do("buy " + product); }
  void ReportSuccess(const std::string& product) {
    Do(fmt::format(R"(native Managers OnPurchaseSuccess {{"pId":"{}","iapEnv":"PROD"}})", product));
  }
  int CoinsGained() const { return Amount("coin") - coinsBefore; }
  // Either overlay counts, since both keep the player from the screen beneath.
  bool IsBlocked() { return IsActive("@AdLoading") || IsActive("@BriskoLoading"); }

  int coinsBefore = 0;
  std::vector<bool> results;
};

TEST_F(PurchaseTest, EachProductGrantsWhatItPromisesOnce) {
  // Coins, hints, refreshes, freezes, hours of lives, thousandths of a dollar.
  using Gains = std::array<int, 6>;
  const std::pair<const char*, Gains> CATALOGUE[] = {
      {"zandorell_lifetime_noads", {500, 1, 1, 1, 1, 7990}},
      {"zandorell_beginner_bundle", {200, 2, 2, 1, 1, 1990}},
      {"zandorell_master_bundle", {500, 4, 4, 1, 1, 9990}},
      {"zandorell_mega_bundle", {1000, 4, 4, 1, 2, 19990}},
      {"zandorell_giant_bundle", {5000, 24, 24, 12, 12, 79990}},
      {"zandorell_coins_100", {100, 0, 0, 0, 0, 1990}},
      {"zandorell_coins_1000", {1000, 0, 0, 0, 0, 13990}},
      {"zandorell_coins_5000", {5000, 0, 0, 0, 0, 54990}},
      {"zandorell_blackfriday_bundle", {1000, 5, 10, 0, 12, 9990}},
      {"zandorell_christmas_bundle", {1000, 5, 10, 0, 12, 9990}},
  };
  BootStore("ask");
  const auto holdings = [] {
    // Rounds up, so the seconds that pass during the test do not lose an hour: 3590 seconds left
    // give (3590 + 3599) / 3600 = 1. Negative time counts as none.
    const int hours = (std::max(0, Hearts().InfiniteLeftTime()) + 3599) / 3600;
    return Gains{Amount("coin"),   Amount("hint"), Amount("refresh"),
                 Amount("freeze"), hours,          Store().TotalPurchaseRevenue()};
  };
  for (const auto& [product, gains] : CATALOGUE) {
    // Expectations build on what is held just before each purchase, because coins, hours and
    // revenue add up over the whole catalogue.
    Gains expected = holdings();
    for (size_t i = 0; i < gains.size(); ++i) expected[i] += gains[i];
    Buy(product);
    Do("until ConfirmBtn\ntap ConfirmBtn");
    Collect();
    EXPECT_EQ(holdings(), expected) << product;
    // The synced data also keeps a count for each product, which must be 1 after one purchase.
    EXPECT_EQ(Do("state")["sync"][std::string("iap_") + product], 1);
  }
  EXPECT_TRUE(Managers::UserData->IsRemoveAds());
  EXPECT_EQ(CoinHud::Current->CurrentNumber(), Amount("coin"));
  EXPECT_THAT(Problems(), IsEmpty());
}

TEST_F(PurchaseTest, AFailureGrantsNothingAndLeavesOnlyItsNotice) {
  BootStore("silent");
  // The message holds the product, then the error, then anything else. Only the second field is
  // reported, so "card,expired" gives "card", and a product alone gives an empty error.
  const std::pair<const char*, const char*> MESSAGES[] = {{"zandorell_coins_100,declined", "declined"},
                                                          {"zandorell_coins_100,card,expired", "card"},
                                                          {"zandorell_coins_100", ""}};
  for (const auto& [message, error] : MESSAGES) {
    SCOPED_TRACE(message);
    // The counts below are for one round only.
    ForgetCalls();
    Buy(ShopProducts::Coin100);
    // A second payment is turned away while the first is open, so the store is still asked just
    // once.
    EXPECT_FALSE(Store().Pay(ShopProducts::Coin1000, "test"));
    Do(std::string("native Managers OnPurchaseFail ") + message);
    Do("wait 0.6\ntap ContinueBtn\ngone @PurchaseFailDialog");
    EXPECT_FALSE(IsBlocked());
    EXPECT_THAT(Calls("native", "pay"), SizeIs(1));
    const Json event = Calls("event", "IAP_fail").at(0)["data"];
    EXPECT_EQ(event["product"], ShopProducts::Coin100);
    EXPECT_EQ(event["error"], error);
  }
  EXPECT_THAT(results, ElementsAre(false, false, false));
  EXPECT_EQ(CoinsGained(), 0);
}

TEST_F(PurchaseTest, WithoutAnAccountTheStoreIsNotAsked) {
  Options().Server = "off";
  BootStore("pay");
  Buy(ShopProducts::Coin100);
  // The store would have accepted the payment, but registering the account has to fail first,
  // hence the generous limit.
  Do("until @PurchaseFailDialog 120");
  EXPECT_THAT(Calls("native", "pay"), IsEmpty());
  EXPECT_EQ(Calls("event", "IAP_fail").at(0)["data"]["error"], "account register failed");
}

TEST_F(PurchaseTest, ATokenThatComesLateIsPassedOnceBeforePaying) {
  // The scripted failure answers only the first registration, so the game boots without a token
  // and has to obtain one when the player buys.
  Do("serve POST register 0");
  BootStore("cancel");
  EXPECT_THAT(Calls("native", "setAccountToken"), IsEmpty());
  for (int i = 0; i < 2; ++i) {
    Buy(ShopProducts::Coin100);
    Wait(1);
  }
  // The second purchase finds the token already handed over and goes straight to paying.
  EXPECT_THAT(Calls("native", "setAccountToken"), SizeIs(1));
  EXPECT_THAT(Calls("native", "pay"), SizeIs(2));
}

TEST_F(PurchaseTest, ASuccessThatNamesNoKnownProductGrantsNothing) {
  BootStore("silent");
  // Text that is not JSON, a missing product and a product that is a number all lift the overlay
  // without reporting an outcome.
  for (const std::string message : {"garbage", R"({"iapEnv":"PROD"})", R"({"pId":7})"}) {
    Buy(ShopProducts::Coin100);
    Do("native Managers OnPurchaseSuccess " + message + "\nwait 0.5");
    EXPECT_FALSE(IsBlocked()) << message;
  }
  EXPECT_THAT(results, IsEmpty());

  // A well-formed name that the catalogue lacks is different: it is recorded as bought and
  // reported as a success, but there is nothing to show or grant.
  ReportSuccess("retired_bundle");
  Wait(1);
  EXPECT_TRUE(Store().IsPurchased("retired_bundle"));
  EXPECT_THAT(results, ElementsAre(true));
  EXPECT_FALSE(IsActive("@RewardPanel"));
  EXPECT_EQ(CoinsGained(), 0);
}

/// The parameter is the time from the store's answer to quitting: before the pop-up, as it loads, and while it shows.
class QuittingTest : public PurchaseTest, public testing::WithParamInterface<double> {};
INSTANTIATE_TEST_SUITE_P(Seconds, QuittingTest, testing::Values(0.02, 0.1, 0.12, 0.14, 1));

TEST_P(QuittingTest, PurchasesAreNeitherLostNorDoubled) {
  EarlierRun([&] {
    // Starting from zero lets the second run compare absolute amounts.
    Do("sync coin 0");
    BootStore("silent");
    ReportSuccess(ShopProducts::Coin100);
    ReportSuccess(ShopProducts::Coin1000);
    Wait(GetParam());
  });
  Do("start\nready\nwait 1");
  // How many pop-ups are left depends on when the first run ended, so up to two are collected. The
  // pause gives the next one time to appear.
  for (int i = 0; i < 2 && IsActive("@RewardPanel"); ++i) {
    Collect();
    Wait(0.5);
  }
  EXPECT_EQ(Amount("coin"), 1100);
  EXPECT_EQ(Store().TotalPurchaseRevenue(), 1990 + 13990);
  // The successes were not to be logged again while the owed products were settled.
  EXPECT_THAT(Calls("event", "IAP_success"), IsEmpty());
  EXPECT_FALSE(platform::Prefs().HasKey(UserDataKeys::OwedProducts));
}

TEST_F(PurchaseTest, DyingBetweenTheTwoWritesOfAGrantNeitherLosesNorDoublesIt) {
  EarlierRun([&] {
    Do("sync coin 0");
    BootStore("silent");
    ReportSuccess(ShopProducts::BeginBundle);
    ReportSuccess(ShopProducts::BeginBundle);
    // Copied after both reports and before any grant, so the list still names both bundles.
    const std::string owed = platform::Prefs().GetString(UserDataKeys::OwedProducts);
    // Stops as soon as the first bundle's coins have arrived.
    Until([] { return Amount("coin") > 0; });
    // The dictionary's write lands, and the preferences stay as they were.
    platform::Prefs().SetString(UserDataKeys::OwedProducts, owed);
    // The unlimited time is taken back too, as if its write had been lost with the list.
    Hearts().SetInfiniteHeartEndTime(0);
  });
  Boot();
  Collect();
  Wait(1);
  // The coins already written must not be added twice, yet the lost hour must be made good: two
  // bundles give 400 coins and two hours.
  EXPECT_EQ(Amount("coin"), 2 * 200);
  EXPECT_NEAR(Hearts().InfiniteLeftTime(), 2 * 3600, 60);
  EXPECT_FALSE(platform::Prefs().HasKey(UserDataKeys::OwedProducts));
}

TEST_F(PurchaseTest, APurchaseOwedAtTheStartOfALevelIsShownThere) {
  Do("sync coin 0");
  // The unknown product stands first, so it also has to be passed over without holding up the one
  // behind it.
  Do(R"(pref owedProducts "retired_bundle,zandorell_coins_100")");
  Boot();
  Collect();
  EXPECT_EQ(Do("state")["scene"], "GameScene");
  EXPECT_EQ(Amount("coin"), 100);
  EXPECT_FALSE(platform::Prefs().HasKey(UserDataKeys::OwedProducts));
}

TEST_F(PurchaseTest, ABrokenPopUpHoldsUpNeitherLaterPurchasesNorTheCounters) {
  BootStore("silent");
  // An empty template leaves the reward pop-up without any of its parts. It replaces the real one
  // only after booting.
  engine::Templates::Define(ResourceUtils::REWARD_PANEL, "{}");
  ReportSuccess(ShopProducts::Coin100);
  ReportSuccess(ShopProducts::Coin1000);
  Wait(2);
  EXPECT_EQ(CoinsGained(), 1100);
  // A flag left set would keep later rewards and the coin counter waiting.
  EXPECT_FALSE(Store().OnRewardShowing);
  EXPECT_EQ(CoinHud::Current->CurrentNumber(), Amount("coin"));
}

TEST_F(PurchaseTest, ARestoreBringsBackNoAdsWithoutItsGifts) {
  EarlierRun([&] {
    BootStore("pay");
    for (const char* product : {ShopProducts::NoAdBundle, ShopProducts::Coin100}) {
      Buy(product);
      Collect();
    }
  });
  // Clears the flag but not the record of the purchase, so only a restore can bring it back.
  Do("pref IsRemoveAds 0");
  BootStore("delay 2");
  int finished = 0;
  Store().OnRestoreFinished.Add([&] { ++finished; });
  Store().Restore();
  // The second request falls into the two seconds the store takes to answer, and the two together
  // must finish once.
  Store().Restore();
  Wait(1);
  EXPECT_TRUE(IsBlocked());
  Wait(2);
  EXPECT_FALSE(IsBlocked());
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(Managers::UserData->IsRemoveAds());
  // Coins are measured from this run's boot, so the bundle's 500 would show here if the restore
  // granted them again.
  EXPECT_EQ(CoinsGained(), 0);
}

TEST_F(PurchaseTest, PricesAreTheCataloguesUntilTheStoreNamesItsOwn) {
  BootStore("no-prices");
  EXPECT_EQ(Store().GetProductPrice(ShopProducts::GiantBundle), "$79.99");
  // A product missing from the catalogue is priced at zero.
  EXPECT_EQ(Store().GetProductPrice("retired_bundle"), "$0");
  EXPECT_EQ(Store().GetProductPriceWithRate(ShopProducts::Christmas, 5), "$49.95");
  EXPECT_EQ(Store().GetProductPriceInfo(ShopProducts::Christmas).Currency, "USD");

  Do("standin billing price zandorell_christmas_bundle 8.5 EUR");
  // The rate multiplies the store's amount, 8.5 times 5, and the text keeps two decimals and the
  // store's currency.
  EXPECT_EQ(Store().GetProductPriceWithRate(ShopProducts::Christmas, 5), "42.50 EUR");
  EXPECT_EQ(Store().GetProductPriceInfo(ShopProducts::Christmas).Amount, 8.5);
}

TEST_F(PurchaseTest, AnOffersOverlayGoesWhateverBecomesOfThePurchase) {
  BootStore("silent");
  const auto pressBuy = [&] { Do("wait 0.6\ntap @RemoveAdsDialog/SafeArea/RemoveAdsDialogContent/BuyBtn\nwait 0.3"); };
  // The silent store never answers, so this purchase stays open and makes the dialog's own request
  // the second one.
  Buy(ShopProducts::Coin100);
  RemoveAdsDialog::Show(Canvas(), ShopProducts::NoAdBundle, "test");
  Do("until @RemoveAdsDialog");
  // Removes the open purchase's overlay, so that the button can be reached and IsBlocked shows
  // only what the dialog puts up.
  Panel::DestroyPanel(drive::RequireTarget("@AdLoading"));
  pressBuy();
  EXPECT_FALSE(IsBlocked()) << "ignored while another runs";
  // Ends the open purchase without granting anything, which leaves the store free for the next
  // press.
  ReportSuccess("retired_bundle");

  // Makes the offer one the player already owns while its dialog is still open.
  Do("pref IsRemoveAds 1\nsync iap_zandorell_lifetime_noads 1");
  pressBuy();
  EXPECT_TRUE(IsActive("@BriskoLoading"));
  ReportSuccess(ShopProducts::NoAdBundle);
  Wait(4);
  EXPECT_FALSE(IsBlocked()) << "owned already";
  EXPECT_TRUE(IsActive("@RemoveAdsDialog"));
  EXPECT_EQ(CoinsGained(), 0);
}

}  // namespace
