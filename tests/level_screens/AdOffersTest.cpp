/*
 * Runs through the ad offers and checks that a reward comes only when the ad closes, only once,
 * and without loss of play time. `SitThroughAd` opens the ad and leaves it open, so a test can
 * look at the stock before the ad is closed. `ExpectClockRunsOnFrom` then compares the clock with
 * the seconds expected and makes sure that it runs again.
 */
#include "tests/level_screens/LevelScreensTest.h"

/// A player who sits through each ad and closes it by hand.
class AdOffersTest : public LevelScreensTest {
 protected:
  /// Presses an ad button twice over and stays in the ad for half a minute, part of it outside the game.
  void SitThroughAd(const std::string& button, const std::string& placement) {
    Do("standin ads ask");
    // Leaves only this ad in the record, so a second `showRv` would come from the double press.
    ForgetCalls();
    Hammer(button);
    Do("until CloseAd\nwait 10\naway 20");
    const std::vector<Json> shows = Calls("native", "showRv");
    // Guards the index below; a failure ends this helper but not the test that called it.
    ASSERT_EQ(shows.size(), 1);
    EXPECT_THAT(shows[0]["data"], testing::Contains(Json(placement)));
  }

  void CloseAd(const std::string& panel) {
    Hammer("CloseAd");
    Do("gone @" + panel);
  }

  void ExpectClockRunsOnFrom(int seconds) {
    // A second of play is allowed for; had the ad's half minute counted, the gap would be some 30.
    EXPECT_NEAR(Board().LeftTime, seconds, 1);
    Wait(3);
    EXPECT_NEAR(Board().LeftTime, seconds - 3, 1);
  }
};

TEST_F(AdOffersTest, EachToolComesOnceWhenItsAdClosesAndCostsNoTime) {
  struct Offer {
    const char* Button;
    const char* Item;
    const char* Placement;
  };
  Do("sync hint 0\nsync freeze 0\nsync refresh 0");
  EnterLevel(7);
  Do("autoplay 1");
  for (const auto& [button, item, placement] :
       {Offer{"Tools/Hint", "hint", "AddToolHint"}, Offer{"Tools/MoreTime", "freeze", "AddToolMoreTime"},
        Offer{"Tools/Refresh", "refresh", "AddToolRefresh"}}) {
    SCOPED_TRACE(item);
    Do(fmt::format("tap {}", button));
    Await("BuyToolPanel");
    // Read with the panel already open, so the time spent reaching it is not counted.
    const int seconds = Board().LeftTime;
    SitThroughAd("AdBuy", placement);
    EXPECT_EQ(Amount(item), 0);
    CloseAd("BuyToolPanel");
    ExpectClockRunsOnFrom(seconds);
    EXPECT_EQ(Amount(item), 1);
  }
}

TEST_F(AdOffersTest, EachBoosterComesOnceWhenItsAdCloses) {
  Do("remote booster_open_level 3\nsync rocket 0\nsync hourglass 0");
  EnterLevel(7);
  Await("BoosterPanel");
  const int seconds = Board().LeftTime;
  for (const auto& [name, item] : {std::pair{"Rocket", "rocket"}, std::pair{"Hourglass", "hourglass"}}) {
    SCOPED_TRACE(item);
    Do(fmt::format("tap {}/Bg", name));
    Await("BuyToolPanel");
    SitThroughAd("AdBuy", fmt::format("AddBooster{}", name));
    EXPECT_EQ(Amount(item), 0);
    CloseAd("BuyToolPanel");
    EXPECT_EQ(Amount(item), 1);
  }
  // Exact, not near: `BoosterPanel` was not left by its play button, so the clock has yet to
  // start.
  EXPECT_EQ(Board().LeftTime, seconds);
}

TEST_F(AdOffersTest, EachStepOfTheFailChainRevivesOnceWithAFullMinute) {
  const std::pair<const char*, const char*> chain[] = {{"FailPanel", "PuzzleRevive"},
                                                       {"FailConfirmPanel", "PuzzleReviveConfirm"},
                                                       {"FailReConfirmPanel", "PuzzleReviveReConfirm"}};
  // With `BoosterLevel` above 0 a third panel follows the second refusal; in `FailTest`, which
  // does not set it, the chain ends after two.
  Do("remote booster_open_level 3\npref BoosterLevel 1");
  EnterLevel(7);
  Await("BoosterPanel");
  Do("tap @BoosterPanel/PopupCommon/PlayBtn");
  Until([] { return Game()->IsTimeStart(); });
  for (int step = 0; step < std::ssize(chain); ++step) {
    const auto [panel, placement] = chain[step];
    SCOPED_TRACE(panel);
    RunOutOfTime();
    // Step 2 closes `FailPanel` and `FailConfirmPanel` to reach `FailReConfirmPanel`; step 0
    // closes nothing.
    for (int refused = 0; refused < step; ++refused) {
      Do("tap CloseBtn");
      Await(chain[refused + 1].first);
    }
    SitThroughAd("AdButton", placement);
    EXPECT_EQ(Board().ReviveCount, step);
    CloseAd(panel);
    ExpectClockRunsOnFrom(60);
    EXPECT_EQ(Board().ReviveCount, step + 1);
  }
  EXPECT_EQ(Amount("heart"), 5);
  EXPECT_EQ(Managers::UserData->BoosterLevel(), 1);
}

TEST_F(AdOffersTest, WithNoLifeTheLevelRestartsOnceWhenTheAdCloses) {
  EnterLevel(4);
  const int seconds = Board().LeftTime;
  Managers::Inventory->Use("heart", 5);
  RunOutOfTime();
  Do("tap CloseBtn");
  Await("FailConfirmPanel");
  Do("tap CloseBtn");
  Await("NoHeartPanel");
  // Tests false once its level is gone, which tells the old level from the replay.
  const auto lost = Game();
  SitThroughAd("AdButton", "AddHeart");
  EXPECT_TRUE(lost);
  Hammer("CloseAd");
  Until([&] { return !lost && Game() && drive::IsReady(); });
  const auto replay = Game();
  ExpectClockRunsOnFrom(seconds);
  // Had the double press restarted the level twice, this handle would have expired.
  EXPECT_TRUE(replay);
}

TEST_F(AdOffersTest, CoinsComeOnceWhenTheAdCloses) {
  Do("sync coin 0");
  EnterLevel(4);
  Do("open BuyCoinPanel");
  Await("BuyCoinPanel");
  SitThroughAd("AdBuy", "AddToolHint");
  EXPECT_EQ(Amount("coin"), 0);
  CloseAd("BuyCoinPanel");
  EXPECT_EQ(Amount("coin"), 50);
}

TEST_F(AdOffersTest, AnAdBreakPaysAfterItsAdAndCostsNoTime) {
  Do("sync coin 0\nremote ad_break \"5,0,1,0,1\"");
  EnterLevel(8);
  Do("wait 6\nstandin ads ask");
  // How many moves lead to the break is left open; the bound of 20 keeps a missing panel from
  // looping forever.
  for (int move = 0; move < 20 && !IsActive("@AdBreakPanel"); ++move) Do("autoplay 1\nwait 0.4");
  Await("AdBreakPanel");
  const int seconds = Board().LeftTime;
  Hammer("OkBtn");
  Do("until CloseAd\nwait 20");
  EXPECT_EQ(Amount("coin"), 0);
  CloseAd("AdBreakPanel");
  ExpectClockRunsOnFrom(seconds);
  EXPECT_EQ(Amount("coin"), 2);
}
