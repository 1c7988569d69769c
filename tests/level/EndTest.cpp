/*
 * Checks how a level ends: what a win records and reports, when a time-out or a full board fails
 * it, and what a revive restores. The tests lay out small boards with `Play`, drive them with `Do`
 * or let the clock run, then read `Board()`, `Game()`, the managers and the recorded calls. Two
 * tests at the end check the rules of `LevelEvents` and `AdaptiveRates` without the fixture.
 */
#include "backend/data/InventoryManager.h"
#include "backend/data/UserDataManager.h"
#include "core/Managers.h"
#include "level/play/AdaptiveRates.h"
#include "level/play/LevelEvents.h"
#include "tests/level/LevelTest.h"

TEST_F(LevelTest, AWinIsRecordedOnceAndCountsTheGoldOfTheLastMatch) {
  constexpr int GOLDEN_LEVEL = 12;
  const auto gild = [](GameData& board) {
    board.GoldenList = {1};
    for (const GoodPtr& good : board.GetShowRoriv()) good->IsGolden = true;
  };
  Play({"11.", "1.."}, gild, GOLDEN_LEVEL);
  Do("move 1 0 0 2\nuntil @DonePanel\nwait 1");
  EXPECT_EQ(Managers::UserData->CurrentPuzzleIndex(), GOLDEN_LEVEL);
  EXPECT_EQ(Managers::UserData->GoldenGameGet(), 3);
  EXPECT_EQ(Managers::UserData->SpinGameGet(), 1);
  // Paid at the win, the stars of its own set included, before the panel has flown any.
  EXPECT_EQ(Managers::Inventory->GetAmount("star"), Board().StarNum);
  EXPECT_EQ(Managers::UserData->GameGetStarCount(), 0);
  const Json finish = Calls("event", "Game_finish").at(0).at("data");
  EXPECT_EQ(finish.at("lv"), GOLDEN_LEVEL);
  EXPECT_EQ(finish.at("gold_count"), 3);
}

TEST_F(LevelTest, FrozenSecondsGoFirstAndATimeOutIsRevivedWithAMinute) {
  Play({"12.", "12.", "12."});
  Board().LeftTime = 1;
  Game().ExTime = 3;
  // The 3 frozen seconds use up the wait but for half a second, too little to take the last second
  // off `LeftTime`.
  Wait(3.5);
  EXPECT_EQ(Board().LeftTime, 1);
  Do("until @FailPanel 2");
  EXPECT_EQ(Calls("event", "Game_fail").at(0).at("data").at("fail_reason"), "TimeOut");
  EXPECT_EQ(Board().NoTimeFailCount, 1);
  Game().Revive();
  EXPECT_EQ(Board().LeftTime, 60);
  EXPECT_EQ(Front(0), "12.");
}

TEST_F(LevelTest, AWinJustAfterATimeOutGetsNoFailPanel) {
  Play({"11.", "1.."});
  Board().LeftTime = 1;
  Until([] { return Game().IsGameFail(); });
  // The set is completed while `IsGameFail` already holds. The win keeps the panel away, but the
  // failure stays counted in `TotalFailed`.
  Do("move 1 0 0 2\nwait 1");
  EXPECT_FALSE(IsActive("@FailPanel"));
  Do("until @DonePanel");
  EXPECT_EQ(Managers::UserData->TotalFailed(), 1);
}

TEST_F(LevelTest, AFullBoardWithASetWaitingIsNoFail) {
  Play({"1..|222", "13.", "133"});
  // Shelf 1 becomes 131 and 222 comes forward on shelf 0, so nine of nine front slots are taken.
  // The 222 then clears, so a full board alone must not count as a fail.
  Do("move 0 0 1 2\nwait 2");
  EXPECT_EQ(Board().FailCount, 0);
  EXPECT_EQ(Front(0), "...");
}

TEST_F(LevelTest, AReviveOnAFullBoardLaysItOutAnewWithoutFailingAgain) {
  Play({"1..|234", "12.|44.", "123|3.."});
  Do("move 0 0 1 2");
  ASSERT_TRUE(Game().IsGameFail());
  EXPECT_FALSE(Game().CanUseTool());
  Do("until @FailPanel");
  drive::FindTarget("@FailPanel")->Destroy();
  Game().Revive();
  Game().CheckGameOver();
  ExpectViewsMatchBoard();
  EXPECT_EQ(Board().FailCount, 1);
  EXPECT_EQ(Board().RefreshUsed, 0);
}

TEST_F(LevelTest, AStuckLevelTakesToolsOnlyUntilTheTipIsClosed) {
  Play({"12.|345", "123|1..", "344|255"});
  // Eight goods lie in nine front slots, so no shelf can be emptied to bring its back row forward,
  // and no kind is in front three times.
  Do("until @StuckToolTip\nwait 1");
  EXPECT_TRUE(Game().CanUseTool());
  Game().UseMoreTime();
  EXPECT_EQ(Board().MoreTimeUsed, 0);
  Do("tap TipNode/BtnClose");
  EXPECT_FALSE(Game().CanUseTool());
  Do("until @FailPanel");
}

TEST_F(LevelTest, AnAdBreakWaitsForItsTimeAndItsMatchesWhichAreReported) {
  Do("standin ads fill\nremote ad_break \"5,0,1,1,1\"\nremote log_game_item_match \"3,x,7\"");
  Play({"11.", "22.", "33.", "123", "45.", "45.", "45."});
  Do("wait 6\nmove 3 0 0 2\nwait 1");
  // Six seconds have passed and one match is made, yet no break is due; the second match, 222,
  // brings it.
  EXPECT_EQ(Board().ShowAdBreakCount, 0);
  const Json report = Calls("event", "Game_item_match").at(0).at("data");
  EXPECT_EQ(report.at("item_id"), 1);
  EXPECT_EQ(report.at("moves"), 1);
  Do("move 3 1 1 2\nuntil @AdBreakPanel 1");
}

TEST(LevelRules, Milestones) {
  for (const int level : {1, 10, 13, 15, 22, 25, 30, 33, 64, 190, 200, 900, 2000}) {
    EXPECT_TRUE(LevelEvents::IsMilestone(level)) << level;
  }
  for (const int level : {11, 16, 21, 35, 210, 1100}) EXPECT_FALSE(LevelEvents::IsMilestone(level)) << level;
}

// The first case is the base; the next four each change one field of it and lose the -3.
TEST(LevelRules, TheTimeAllowanceFollowsThePlayer) {
  // Level index, wins today, spare rate, fails, time-outs, fails on the level before.
  const std::pair<AdaptiveRates::Standing, int> cases[] = {
      {{60, 2, 13, 0, 0, 0}, -3}, {{58, 2, 13, 0, 0, 0}, 0}, {{60, 1, 13, 0, 0, 0}, 0}, {{61, 2, 13, 0, 0, 0}, 0},
      {{60, 2, 13, 0, 0, 1}, 0},  {{60, 2, 4, 3, 1, 0}, 3},  {{60, 2, 4, 1, 1, 0}, 1},  {{60, 2, 4, 0, 0, 0}, 0},
      {{150, 2, 4, 0, 0, 0}, -3}, {{250, 2, 2, 0, 0, 0}, -3}};
  for (const auto& [standing, change] : cases) {
    EXPECT_EQ(AdaptiveRates::TimeRateChange(standing, 0), change) << "at index " << standing.LevelIndex;
  }
}
