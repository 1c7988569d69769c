/*
 * Follows a failed level from the offer to revive to the lost life. Closing `FailPanel` and then
 * `FailConfirmPanel` gives up; after that `LoseConfirmPanel` offers a retry, or `NoHeartPanel` an
 * ad or a refill if no life is left. Buttons with an effect to be had once are hammered, to show
 * that a double press counts once.
 */
#include "tests/level_screens/LevelScreensTest.h"

class FailTest : public LevelScreensTest {
 protected:
  void RefuseBothRevives() {
    Hammer("CloseBtn");
    Await("FailConfirmPanel");
    Hammer("CloseBtn");
  }

  void LoseWithNoLife() {
    EnterLevel(4);
    Managers::Inventory->Use("heart", 5);
    RunOutOfTime();
    RefuseBothRevives();
    Await("NoHeartPanel");
  }
};

TEST_F(FailTest, AnAdRevivesOnceAndAFailedOneLeavesTheOffer) {
  EnterLevel(4);
  RunOutOfTime();
  Do("standin ads fail\ntap AdButton\nwait 12\nstandin ads fill");
  EXPECT_TRUE(Game()->IsGameFail());
  Hammer("AdButton");
  Do("gone @FailPanel\nwait 2.5");
  EXPECT_FALSE(Game()->IsGameFail());
  EXPECT_EQ(Board().ReviveCount, 1);
  EXPECT_NEAR(Board().LeftTime, 58, 2);
  // Some 2.5 seconds past the revive the clock is under a minute, so plain seconds such as 58 fit
  // as 00:58.
  EXPECT_EQ(Text("Hud/Time/Text"), fmt::format("00:{}", Board().LeftTime));
  EXPECT_EQ(Amount("heart"), 5);
}

TEST_F(FailTest, TheOfferCannotBeRefusedInItsFirstSecondEvenAfterAPeek) {
  EnterLevel(4);
  Game()->GameFail(FailReason::NoSpace);
  Do("until @FailPanel\nwait 0.3");
  EXPECT_EQ(Text("PopupCommon/Title"), "No space left!");
  Driver().Tap(engine::Canvas::ScreenRect(*drive::RequireTarget("HoldBtn")).Center());
  Try("tap CloseBtn");
  Wait(1);
  EXPECT_FALSE(IsActive("@FailConfirmPanel"));
  // After the peek the board must be fully opaque again.
  EXPECT_EQ(Do("tree BgBoard")["nodes"][0]["alpha"], 1);
}

TEST_F(FailTest, GivingUpCostsOneLifeAndTheRetryNone) {
  EnterLevel(4);
  RunOutOfTime();
  RefuseBothRevives();
  Await("LoseConfirmPanel");
  EXPECT_EQ(Do("state")["panels"].size(), 1);
  Hammer("RetryButton");
  UntilNextLevel();
  EXPECT_EQ(Amount("heart"), 4);
  EXPECT_EQ(Managers::UserData->RetryCount(), 1);
}

TEST_F(FailTest, WithNoLifeTheWaitCountsDownAndAnAdReplays) {
  LoseWithNoLife();
  const std::string wait = Text("NextLife/Time");
  Wait(2);
  // Compared as text, which orders times rightly while their digits keep the same width.
  EXPECT_LT(Text("NextLife/Time"), wait);
  Hammer("AdButton");
  UntilNextLevel();
  EXPECT_EQ(Amount("heart"), 0);
}

TEST_F(FailTest, ARefillIsPaidOnce) {
  Do("sync coin 1800");
  LoseWithNoLife();
  Hammer("RefillButton");
  UntilNextLevel();
  EXPECT_EQ(Amount("heart"), 5);
  // The coins would cover two refills: one leaves 900, a second would leave 0.
  EXPECT_EQ(Amount("coin"), 900);
}

TEST_F(FailTest, WithNoLifeAndNoCoinsTheWayHomeIsOpen) {
  LoseWithNoLife();
  Do("tap CloseBtn\nuntil @HomePage");
}
