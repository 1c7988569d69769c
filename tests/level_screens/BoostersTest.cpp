/*
 * Checks the choice of boosters before a level and the streak kept in `BoosterLevel`. `SetUp` puts
 * `booster_open_level` at 3, and the levels 4 and 7 used here open with `BoosterPanel`; `Play`
 * leaves it and waits for the clock to start. Effects are read from the stock and from
 * `ClockAddTime`, and a streak is lost only with the last refusal.
 */
#include "level_screens/ToolManager.h"
#include "level_screens/hud/UiCanvasScript.h"
#include "tests/level_screens/LevelScreensTest.h"

class BoostersTest : public LevelScreensTest {
 protected:
  void SetUp() override { Do("remote booster_open_level 3"); }

  void Play() {
    Do("tap @BoosterPanel/PopupCommon/PlayBtn");
    Until([] { return Game()->IsTimeStart(); });
  }
};

TEST_F(BoostersTest, SelectedBoostersAreSpentAndWork) {
  EnterLevel(7);
  Await("BoosterPanel");
  Do("tap Rocket/Bg\ntap Hourglass/Bg\nwait 0.5");
  Play();
  EXPECT_EQ(Amount("rocket"), 2);
  EXPECT_EQ(Amount("hourglass"), 2);
  EXPECT_EQ(Board().ClockAddTime, 15);
  EXPECT_GT(Board().RocketDescCount, 0);
}

TEST_F(BoostersTest, TheHourglassIsLockedAtFirstAndAnEmptyRocketIsOffered) {
  Do("sync rocket 0\nsync coin 100\npref IsRocketOn 1");
  EnterLevel(4);
  Await("BoosterPanel");
  EXPECT_EQ(Text("Hourglass/Bg/Lock/Text"), "LV 5");
  // Selected by the `pref` but out of stock, so it must have been switched off by now.
  EXPECT_FALSE(Managers::UserData->IsRocketOn());
  Hammer("Rocket/Bg");
  Await("BuyToolPanel");
  Do("tap CoinBuy\ngone @BuyToolPanel");
  EXPECT_EQ(Text("Rocket/Bg/CountBg/Count"), "1");
}

TEST_F(BoostersTest, ABoosterWithoutStockWorksOnlyInItsUnlimitedPeriod) {
  Do("sync hourglass 0");
  EnterLevel(7);
  Await("BoosterPanel");
  Play();
  // Selected without stock, it must add nothing; the same call adds 15 once the unlimited period
  // runs.
  Managers::UserData->SetIsClockOn(true);
  Game()->UIScript()->PlayBoosterAnim();
  Wait(3);
  EXPECT_EQ(Board().ClockAddTime, 0);

  Managers::ToolMgr->AddToolLimitTime("hourglass", 60);
  Game()->UIScript()->PlayBoosterAnim();
  Wait(3);
  EXPECT_EQ(Board().ClockAddTime, 15);
}

TEST_F(BoostersTest, GivingUpAStreakTakesAThirdRefusalAndTheRetrySkipsThePanelOnce) {
  Do("pref BoosterLevel 2");
  EnterLevel(7);
  Await("BoosterPanel");
  Play();
  // No hourglass was chosen, so this 10 comes from the streak.
  EXPECT_EQ(Board().ClockAddTime, 10);
  RunOutOfTime();
  Do("tap CloseBtn");
  Await("FailConfirmPanel");
  Do("tap CloseBtn");
  Await("FailReConfirmPanel");
  EXPECT_EQ(Text("Lily/Count"), "x2");
  EXPECT_EQ(Amount("heart"), 5);
  Hammer("CloseBtn");
  Await("LoseConfirmPanel");
  EXPECT_EQ(Amount("heart"), 4);
  EXPECT_EQ(Managers::UserData->BoosterLevel(), 0);

  Do("tap Hourglass/Bg\ntap RetryButton");
  UntilNextLevel();
  EXPECT_FALSE(IsActive("@BoosterPanel"));
  // The 15 of the hourglass alone: the streak's 10 went with `BoosterLevel`.
  EXPECT_EQ(Board().ClockAddTime, 15);
  // A further replay shows the panel again, so the skip held for one retry.
  Game()->Replay();
  Do("until @BoosterPanel");
}

TEST_F(BoostersTest, LeavingWithAStreakAsksTwice) {
  Do("pref BoosterLevel 1");
  EnterLevel(7);
  Await("BoosterPanel");
  Play();
  Do("tap Buttons/Setting");
  for (const char* panel : {"RorivPausePanel", "ExitConfirmPanel", "ExitReConfirmPanel"}) {
    Await(panel);
    // Still unpaid at each of the three panels; the double press must not answer the next one as
    // well.
    EXPECT_EQ(Amount("heart"), 5);
    Hammer("BtnExit");
  }
  Await("LoseConfirmPanel");
  EXPECT_EQ(Amount("heart"), 4);
  EXPECT_EQ(Managers::UserData->BoosterLevel(), 0);
}

TEST_F(BoostersTest, ADoubleTapOpensTheInformationOnce) {
  EnterLevel(7);
  Await("BoosterPanel");
  Hammer("TipsBtn");
  Wait(1);
  EXPECT_EQ(Do("state")["panels"], Json::array({"BoosterPanel", "BoosterInfoPanel"}));
}
