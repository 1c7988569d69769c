/*
 * Plays levels through scripted taps and waits to check the tools: their stock, their timed
 * periods, buying them with coins or an ad, and what their use does to the clock or a stuck level.
 * Stock and coins are set before EnterLevel, Await waits for a panel, and Hammer taps one button
 * repeatedly, so that anything paid per tap shows in the amounts. The fixture's TearDown also
 * fails a test that leaves problems reported.
 */
#include "board/GameUtils.h"
#include "core/localization/TimeFormatter.h"
#include "level_screens/ToolManager.h"
#include "tests/level_screens/LevelScreensTest.h"

using ToolsTest = LevelScreensTest;

TEST_F(ToolsTest, TheStartingStockIsGivenOnce) {
  // The earlier run spends the three rockets it was given, so a boot that granted the stock again
  // would show 3 instead of 0.
  EarlierRun([&] {
    Boot();
    EXPECT_TRUE(Managers::Inventory->Use("rocket", 3));
  });
  Boot();
  EXPECT_EQ(Amount("rocket"), 0);
  EXPECT_EQ(Amount("hourglass"), 3);
  EXPECT_EQ(Amount("hint"), 1);
}

TEST_F(ToolsTest, ARunningPeriodGrowsAndAnEndedOneStartsAnew) {
  Boot();
  ToolManager& tools = *Managers::ToolMgr;
  EXPECT_FALSE(tools.AddToolLimitTime("rocket", 0));
  tools.AddToolLimitTime("rocket", 3600);
  Do("away 100");
  tools.AddToolLimitTime("rocket", 1800);
  // Of 3600 seconds 100 have passed, which leaves 3500, and the 1800 added make 5300.
  EXPECT_NEAR(tools.GetToolLimitTime("rocket"), 5300, 1);
  EXPECT_EQ(tools.GetToolLimitTime("hourglass"), 0);

  // This is longer than the 5300 left. The next grant must count from now and give 60, with
  // nothing taken off for the time since the end.
  Do("away 9000");
  EXPECT_EQ(tools.GetToolLimitTime("rocket"), 0);
  tools.AddToolLimitTime("rocket", 60);
  EXPECT_EQ(tools.GetToolLimitTime("rocket"), 60);
}

TEST_F(ToolsTest, AnEmptyToolIsBoughtOnceAndFliesToItsButton) {
  Do("sync hint 0\nsync coin 250");
  EnterLevel(4);
  EXPECT_EQ(Text("Tools/Refresh/Locked/Text"), "LV 6");
  Do("tap Tools/Hint");
  Await("BuyToolPanel");
  Hammer("CoinBuy");
  Do("gone @BuyToolPanel\nuntil Tools/Hint/Count");
  EXPECT_EQ(Text("Tools/Hint/Count"), "1");
  // One purchase takes 100 of the 250 coins; a second one from the repeated taps would leave 50.
  EXPECT_EQ(Amount("coin"), 150);
}

TEST_F(ToolsTest, TextsMadeOfNumbersSpeakTheLanguage) {
  Options().Language = "ja_JP.UTF-8";
  EnterLevel(4);
  EXPECT_EQ(Text("Tools/Refresh/Locked/Text"), "Lv.6");
  // 7260 seconds are 2 hours and 60 seconds; in the next case 12 full hours drop the minutes.
  EXPECT_EQ(GameUtils::GetFormatTimeString(7260), "2時間1分");
  EXPECT_EQ(GameUtils::GetFormatTimeString(43200), "12時間");
  EXPECT_EQ(TimeFormatter::FormatTimeLeftWithoutI18n(3660), "1h 1m") << "the compact form is the same everywhere";
}

TEST_F(ToolsTest, TooFewCoinsOrAFailedAdLeaveTheOfferOpen) {
  Do("sync freeze 0\nsync coin 99");
  EnterLevel(4);
  Do("tap Tools/MoreTime");
  Await("BuyToolPanel");
  Do("tap CoinBuy");
  Await("ShopDialog");
  Do("tap @ShopDialog/SafeArea/@DialogContent/Ribbon/CloseButton\ngone @ShopDialog");
  Do("standin ads fail\ntap AdBuy\nwait 12");
  EXPECT_EQ(Amount("freeze"), 0);

  Do("standin ads fill");
  // The panel is not opened again, so this also proves that neither the shop nor the failed ad
  // closed the offer.
  Hammer("AdBuy");
  Do("gone @BuyToolPanel");
  EXPECT_EQ(Amount("freeze"), 1);
  EXPECT_EQ(Amount("coin"), 99);
}

TEST_F(ToolsTest, TheFreezeHoldsTheClockAndThaws) {
  EnterLevel(4);
  Do("tap Tools/MoreTime\nuntil Frozen\nwait 1");
  const std::string shown = Text("Hud/Time/Text");
  Wait(15);
  EXPECT_EQ(Text("Hud/Time/Text"), shown);
  Do("gone Frozen 8");
  EXPECT_EQ(Calls("sound", "tool_ice_out").size(), 1);
}

TEST_F(ToolsTest, AnIdlePlayerSeesAToolJump) {
  EnterLevel(6);
  Do("autoplay 1");
  const engine::ObjectRef hint = drive::RequireTarget("Tools/Hint");
  const engine::ObjectRef refresh = drive::RequireTarget("Tools/Refresh");
  // The two heights are added so that a jump of either tool is noticed.
  const auto height = [&] { return hint->LocalPosition().y + refresh->LocalPosition().y; };
  Wait(15);
  EXPECT_EQ(height(), 0);
  Until([&] { return height() > 40; }, 20);
  Wait(2);
  EXPECT_EQ(height(), 0);
}

TEST_F(ToolsTest, TheStuckTipPointsAtRefreshAndItsUseResumesTheLevel) {
  EnterLevel(7);
  Game()->GameFail(FailReason::NoMove);
  Wait(0.4);
  EXPECT_EQ(Do("tree StuckTip/GuideHand")["nodes"][0]["alpha"], 1);
  Do("tap Tools/Refresh\ngone StuckTip\nwait 3");
  EXPECT_FALSE(Game()->IsGameFail());
  EXPECT_EQ(Game()->GetToolsNode()->Parent(), Game()->UICanvas());
  EXPECT_EQ(Events("Game_stuck_refresh_use"), 1);
}

TEST_F(ToolsTest, TheAdBreakPaysOnceEvenWithoutAnAd) {
  EnterLevel(4);
  const int coins = Amount("coin");
  Do("standin ads no-fill\nopen AdBreakPanel");
  Hammer("OkBtn");
  Do("gone @AdBreakPanel\nwait 2");
  EXPECT_EQ(Amount("coin"), coins + 2);
}

TEST_F(ToolsTest, ADoubleTapInThePauseOpensOnlyTheSettingsAndTheClockStaysHeld) {
  EnterLevel(4);
  Do("autoplay 1\ntap Buttons/Setting");
  Await("RorivPausePanel");
  const int seconds = Board().LeftTime;
  // A second opening would put another entry in the panel list checked below.
  Hammer("BgTips/Content/Setting");
  Do("gone @RorivPausePanel\nwait 5");
  EXPECT_EQ(Do("state")["panels"], Json::array({"SettingsDialog"}));
  // The pause panel has gone by now, so the settings must hold the clock in its place until they
  // close.
  EXPECT_EQ(Board().LeftTime, seconds);
  Do("tap @SettingsDialog/SafeArea/BackButton\ngone @SettingsDialog\nwait 3");
  EXPECT_LT(Board().LeftTime, seconds);
}
