#include "level_screens/hud/UiCanvasScript.h"
#include "tests/level_screens/LevelScreensTest.h"

class WinTest : public LevelScreensTest {
 protected:
  void Win() {
    ASSERT_EQ(Do("autoplay")["result"], "won");
    Do("until @DonePanel");
  }
};

TEST_F(WinTest, StarsAndCoinsAreCreditedOnce) {
  Do("sync coin 0");
  EnterLevel(2);
  Win();
  // Paid at the win; the counters catch up as the flights land.
  EXPECT_EQ(Amount("coin"), 2);
  EXPECT_EQ(Text("CoinHud/Bg/Text"), "0");
  EXPECT_EQ(Text("StarHud/Text"), "0");
  const int stars = Board().StarNum;
  Wait(4);
  EXPECT_GT(stars, 0);
  EXPECT_EQ(Amount("star"), stars);
  EXPECT_EQ(Amount("coin"), 2);
  EXPECT_EQ(Text("StarHud/Text"), std::to_string(stars));
  EXPECT_EQ(Managers::UserData->GameGetStarCount(), 0);
  Hammer("BtnContinue");
  UntilNextLevel();
  EXPECT_EQ(Game()->CurLevel, 2);
  EXPECT_EQ(Events("Game_finish_next"), 1);
}

TEST_F(WinTest, StarsStillInTheAirCountExactlyOnce) {
  EnterLevel(2);
  Board().LeftTime = 95;
  Game()->UIScript()->OweStars(7);
  Game()->UIScript()->FlyStarsCor(7, engine::Vec3(0));
  Game()->UIScript()->FlyTimeStar();
  Wait(0.6);
  ASSERT_LT(Board().StarNum, 16);
  Game()->HideUI();
  EXPECT_EQ(Board().StarNum, 16);
  Wait(3);
  EXPECT_EQ(Board().StarNum, 16);
}

TEST_F(WinTest, AChestWonJustBeforeTheWindowClosesIsPaid) {
  Options().Now = "2026-03-02T22:00:00";
  Do("remote streak_open_level 2\nsync coin 0");
  EnterLevel(7);
  Managers::UserData->SetStreakProgressIndex(2);
  Managers::UserData->SetStreakProgress(17);
  ASSERT_EQ(Do("autoplay")["result"], "won");
  const int hints = Amount("hint");
  Do("away 3600\nuntil @DoneOpenBoxPanel\nwait 3");
  // Credited before the tap, which a player who leaves the game never gives; the coins are shown as they land.
  EXPECT_EQ(Amount("coin"), 122);
  EXPECT_EQ(Amount("hint"), hints + 2);
  EXPECT_EQ(Text("CoinHud/Bg/Text"), "2");
  Hammer("TapToContinue");
  Do("gone @DoneOpenBoxPanel\nwait 2");
  EXPECT_EQ(Amount("coin"), 122);
  EXPECT_EQ(Text("CoinHud/Bg/Text"), "122");
  EXPECT_EQ(Amount("hint"), hints + 2);
  EXPECT_EQ(Events("Treasure_reward_claim"), 1);

  // The next win falls outside the window, and its panel comes when the window is open again.
  Do("tap BtnContinue");
  UntilNextLevel();
  Game()->CheatWin();
  Do("away 63000\nuntil @DonePanel\nwait 6");
  EXPECT_EQ(Events("Treasure_reward_open"), 1);
}

TEST_F(WinTest, AStreakThatBeganDuringTheLevelTakesThePlayerOn) {
  Options().Now = "2026-03-02T15:50:00";
  Do("remote streak_open_level 2");
  EnterLevel(7);
  Do("away 1200");
  Win();
  Do("until @StreakPanel");
  EXPECT_GT(Managers::UserData->StreakPanelLastOpenTime(), 0);
}
