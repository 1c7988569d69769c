/*
 * Checks the tools, boosters and special goods, and that the views still agree with the board when
 * these overlap with moves. Tests set up hidden, golden or secret goods through the callback of
 * `Play`, start tools by tap or direct call, and let `ExpectViewsMatchBoard` settle and compare
 * the result. The parameterised test at the end mixes random moves and tools on levels with their
 * own boards, then enters the scene afresh.
 */
#include "backend/data/InventoryManager.h"
#include "core/Managers.h"
#include "core/scenes/ZezozUdozuDivovar.h"
#include "level/play/LevelParts.h"
#include "platform/RandomSource.h"
#include "tests/level/LevelTest.h"

using namespace engine;

TEST_F(LevelTest, AHintTakesTheLiftedGoodOutOfTheHandAndReportsAWholeSet) {
  const auto hideOne = [](GameData& board) {
    board.HiddenRorivPool = {1};
    // The third 1 lies hidden, so it must be counted among the goods left.
    ++board.LeftRoriv;
  };
  Play({"1..|22.", "1..|3..", "...", "...|..."}, hideOne);
  std::vector<int> reported;
  Game().MatchEvent.Add([&](const GoodViews& goods, Vec3) {
    for (const GoodView& good : goods) reported.push_back(good->Type);
  });
  Driver().Tap(PointOf(0, 0));
  Do("tap Tools/Hint");
  // If the 1 were still in the hand, this tap would send it to shelf 2 and `Front(2)` would not
  // stay empty.
  Driver().Tap(PointOf(2, 1));
  // For a moment every front row is empty, which is no win.
  Game().CheckGameOver();
  ExpectViewsMatchBoard();
  EXPECT_FALSE(Game().IsGmaOver());
  EXPECT_THAT(reported, testing::ElementsAre(1, 1, 1));
  EXPECT_EQ(Front(0) + Front(2), "22....");
  EXPECT_EQ(Game().Combo(), 1);
  EXPECT_EQ(Board().MatchedCount, 0);
}

TEST_F(LevelTest, ToolsCoolDownAndAnEmptyStockOffersToSellOne) {
  Play({"12.", "12.", "12."});
  Do("tap Tools/MoreTime\nwait 1");
  Game().UseHint();
  EXPECT_EQ(Board().HintUsed, 0);
  Wait(2);
  Game().UseMoreTime();
  // `Enter` stocked 50. With 49 left, the second use, some three seconds after the first, was not
  // charged.
  EXPECT_EQ(Managers::Inventory->GetAmount("freeze"), 49);
  EXPECT_GT(Game().ExTime, 15);

  Managers::Inventory->Use("refresh", 50);
  Do("tap Tools/Refresh\nuntil @BuyToolPanel 1");
  EXPECT_EQ(Game().BuyToolType, ToolType::Refresh);
  EXPECT_FALSE(Game().Parts().Tools.IsRefreshing());
}

TEST_F(LevelTest, GoldWearsOffWithOtherMatchesAndACoverStaysUntilItsOwn) {
  const auto dress = [](GameData& board) {
    board.GoldenList = {1};
    board.SecretList = {2};
    board.Front(0)[0]->IsGolden = true;
    board.Front(0)[1]->IsSecret = true;
  };
  Play({"12.", "11.", "22.", "33.", "34.", "44."}, dress, 12);
  Do("move 4 0 3 2\nwait 1");
  EXPECT_EQ(ViewAt(0, 0)->GoldenState, 3);
  // Held here because the slot is empty once the good has moved, and `ViewAt` would no longer find
  // it.
  const GoodView covered = ViewAt(0, 1);
  EXPECT_TRUE(covered->IsSecret);
  Do("move 0 1 2 2\nwait 0.2");
  EXPECT_FALSE(covered->IsSecret);
  Do("move 0 0 1 2\nwait 3");
  EXPECT_THAT(Text("GoodCollection/Collection/Text"), testing::StartsWith("1/"));
  EXPECT_EQ(Board().MatchedSecretList, std::vector{2});
}

TEST_F(LevelTest, BoostersTakeHiddenSetsAndAddTimeWithMoreRocketsThanShelves) {
  Play({"12.", "12.", "12."}, [](GameData& board) {
    board.HiddenRorivPool = {3, 4, 3, 4, 3, 4};
    board.LeftRoriv += 6;
  });
  // Of 12 goods, 6 shown and 6 hidden, 6 must be left, while the three shelves stay.
  Game().PlayBoosterRocketAnim(6, false, false);
  Game().PlayBoosterClockAnim(30, false, false);
  Wait(3);
  ExpectViewsMatchBoard();
  EXPECT_EQ(Board().LeftRoriv, 6);
  EXPECT_EQ(Board().ClockAddTime, 30);
  EXPECT_EQ(Game().ColsetRoot->ChildCount(), 3);
}

TEST_F(LevelTest, TheAutoPlayerAndTheExchangeKeepTheViewsInStep) {
  Play({"12.|34.", "12.|34.", "12.|34.", "..."});
  Game().Parts().Tools.DoExchange();
  ExpectViewsMatchBoard();
  Game().StartAI();
  Until([] { return Game().IsGmaOver(); }, 60);
}

/// By level number.
class LevelKindTest : public LevelTest, public testing::WithParamInterface<int> {};

TEST_P(LevelKindTest, MovesAndToolsMixAtAnyMomentAndTheSceneCanBeLeftAmidThem) {
  Enter(GetParam());
  // Seeded with the level number, so a failing run can be repeated.
  platform::RandomSource random(GetParam());
  const auto stir = [&] {
    drive::LevelPlayer player(Driver());
    for (int action = 0; action < 12 && !Game().IsGmaOver() && !GameController::IsPanelShowing(); ++action) {
      const int roll = random.Range(0, 10);
      if (roll == 0) Game().UseHint();
      if (roll == 1) Game().UseRefresh();
      if (const auto move = player.NextMove()) {
        // A tap lifts a good without sending it anywhere, so the next action finds one in the
        // hand.
        if (roll == 2) Driver().Tap(player.ScreenPointOf(move->From));
        if (roll > 2) Driver().Drag(player.ScreenPointOf(move->From), player.ScreenPointOf(move->To), 0.05);
      }
      Wait(random.Range(0.0f, 0.3f));
    }
  };
  for (int round = 0; round < 5; ++round) {
    stir();
    // A good left in the hand is out of its slot and would fail the comparison.
    Game().Parts().Touch.Deselect(Game().Parts().Touch.Selected());
    ExpectViewsMatchBoard();
    if (!Game().IsGmaOver()) {
      EXPECT_EQ(Board().GetShowRoriv().size() + Board().HiddenRorivPool.size(), size_t(Board().LeftRoriv));
    }
  }
  ZezozUdozuDivovar::EnterGameScene();
  Wait(0.5);
  // Comes half a second after entering and before `ready`, when the level may still be setting
  // itself up.
  Game().UseHint();
  Do("ready");
  ExpectViewsMatchBoard();
}

// Sold out, a belt across, secret goods, a belt upwards, and single shelves.
INSTANTIATE_TEST_SUITE_P(Kinds, LevelKindTest, testing::Values(19, 24, 32, 44, 28));
