/*
 * Checks how a level record becomes a dealt board: the clock, rows and hidden pool, the choice of
 * kinds, the easing of rows, and golden and secret goods. Where a rule must hold for any deal, a
 * test repeats it over many seeds; exact counts rely on the fixture's fixed seed. Small easing
 * steps run on drawn boards, whose letters make each swap visible. The last test collects records
 * that must be refused with LevelError.
 */
#include <algorithm>
#include <set>

#include "board/Lists.h"
#include "board/format/LevelError.h"
#include "board/layout/GoldenPicker.h"
#include "board/layout/LayoutEaser.h"
#include "tests/board/rules/BoardTest.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr unsigned SEEDS = 60;

class Layout : public BoardTest {};

TEST_F(Layout, TheFirstLevelIsOneMoveFromItsFirstMatch) {
  const auto board = Shipped(1);
  // The good from the first slot of shelf 0 completes three of a kind on shelf 1. The match takes
  // those three away and leaves 3.
  board->MoveGoodToShelf(board->TryGetGoodData(0, 0, 0), 1, 0, 0, true);
  EXPECT_THAT(board->CheckMatch(1), ElementsAre(MatchData{1, 24}));
  EXPECT_EQ(board->LeftRoriv, 3);
}

TEST_F(Layout, TheClockFollowsTheSetsFromLevelSevenOn) {
  const struct {
    int Level, StreakState;
    bool IsAdjustOpen;
    // Level 6 keeps the record's own 77 seconds; from level 7 on the time is worked out from the
    // 20 sets. A StreakState of 1 raises 198 to 216 while 2 does not, and IsAdjustOpen raises 192
    // to 221.
    int Seconds;
  } cases[] = {{6, 0, false, 77},   {7, -1, false, 198}, {7, 1, false, 216},  {7, 2, false, 198},
               {8, -1, false, 192}, {8, -1, true, 221},  {20, -1, false, 336}};
  for (const auto& [level, streakState, isAdjustOpen, seconds] : cases) {
    PuzzleNS::Puzzle puzzle = Record(8, 20);
    puzzle.Index = level - 1;
    puzzle.Time = 77;
    BoardContext context = ContextAt(level);
    context.StreakState = streakState;
    context.IsAdjustOpen = isAdjustOpen;
    EXPECT_EQ(GameData::Create(puzzle, context)->TotalTime, seconds) << "level " << level;
  }
}

TEST_F(Layout, RowsAreDealtWithTheirSpacesAndTheRestIsHidden) {
  const auto shallow = Lay(Record(8, 12, 4));
  // Eight shelves of 3 slots less 4 spaces hold 20 goods in front. Twelve sets are 36 goods, so
  // the other 16 fit behind and the pool stays empty.
  EXPECT_THAT(shallow->GetLineRoriv(0), SizeIs(20));
  EXPECT_THAT(shallow->HiddenRorivPool, IsEmpty());

  const auto deep = Lay(Record(8, 30, 4));
  EXPECT_THAT(deep->GetLineRoriv(1), SizeIs(19));
  // Thirty sets are 90 goods: 20 in front, 19 behind and 51 hidden.
  EXPECT_THAT(deep->HiddenRorivPool, SizeIs(51));
  EXPECT_THAT(deep->ShelfCurDeep, Each(4));
}

TEST_F(Layout, AHigherDifficultyRateDealsSetsFurtherApart) {
  const auto spreadInPool = [&](int rate) {
    int spread = 0;
    for (unsigned seed = 0; seed < SEEDS; ++seed) {
      PuzzleNS::Puzzle puzzle = Record(10, 60);
      BoardContext context = ContextAt(PLAIN_LEVEL, seed);
      puzzle.Index = context.LevelIndex;
      context.PuzzleDiffRate = rate;
      const std::vector<int> pool = GameData::Create(puzzle, context)->HiddenRorivPool;
      // Adds each good's distance from the first of its kind: a pool of 7, 3, 7 gives 0 + 0 + 2 =
      // 2. Larger sums mean that sets lie further apart.
      for (int pos = 0; pos < Lists::Size(pool); ++pos) spread += pos - Lists::IndexOf(pool, pool[pos]);
    }
    return spread;
  };
  // Summing over 60 seeds evens out single lucky deals; the higher rate must win by more than a
  // quarter.
  EXPECT_GT(spreadInPool(100), spreadInPool(0) * 5 / 4);

  const auto board = Lay(Record(8, 20));
  EXPECT_FLOAT_EQ(board->GetDifficultRatio(), 2.4F);
  // The ratio follows the board's current counters, so failures and revives lower it without a new
  // layout.
  board->FailCount = 4;
  EXPECT_FLOAT_EQ(board->GetDifficultRatio(), 1.76F);
  board->ReviveCount = 1;
  EXPECT_FLOAT_EQ(board->GetDifficultRatio(), 0.8F);
}

TEST_F(Layout, KindsComeFromTheUnlockedPoolsInTheirShares) {
  for (const auto& [level, style2, style3] : {std::tuple(43, 18, 0), std::tuple(172, 21, 1), std::tuple(272, 20, 1)}) {
    const std::vector<int> types = Lay(Record(10, 40), level)->TotalTypeList;
    const auto countOf = [&](int style) {
      return std::ranges::count(types, style, [&](int type) { return Config.GetRorivStyle(type); });
    };
    // Forty sets get forty different kinds, so no kind is dealt twice while enough are unlocked.
    EXPECT_THAT(std::set(types.begin(), types.end()), SizeIs(40));
    EXPECT_THAT(types, testing::IsSubsetOf(Config.GetAllCanUseRorivByLevel(level - 1)));
    EXPECT_EQ(countOf(2), style2) << level;
    EXPECT_EQ(countOf(3), style3) << level;
  }
}

TEST_F(Layout, NewlyUnlockedKindsAreDealtInTheNextLevel) {
  const UnlockInfo& unlock = Config.UnlockConfig.front();
  for (unsigned seed = 0; seed < SEEDS; ++seed) {
    const auto board = Shipped(unlock.Key + 1, seed);
    // One of the new kinds is enough, as the deal need not include the whole unlock.
    EXPECT_GE(
        std::ranges::count_if(unlock.ShowItems, [&](int type) { return Lists::Contains(board->TotalTypeList, type); }),
        1);
  }
}

TEST_F(Layout, TheEasingPassesTidyRows) {
  const auto ready = Drawn({"AAA", "AAB", "CDC"});
  LayoutEaser(*ready).CheckContinuousRoriv();
  // The finished AAA is broken up by trading its last A for the D of shelf 2. The B of shelf 1
  // would not do, since an A there would complete another three.
  EXPECT_EQ(Picture(*ready, 0), "AAD|...");
  // The trade left C, A, C on shelf 2; this step brings the pair together.
  LayoutEaser::ClearUp3Roriv(ready->Front(2));
  EXPECT_EQ(Picture(*ready, 2), "CCA|...");

  const auto touching = Drawn({"..A|..B", "AC.|BDD"});
  LayoutEaser(*touching).JoinAcrossBorders();
  // The A at the end of shelf 0 and the A at the start of shelf 1 now stand side by side. The back
  // row is untouched.
  EXPECT_EQ(Picture(*touching, 1), "AA.|BDD");

  const auto pair = Drawn({"ABA", "CC.", "D.."});
  LayoutEaser(*pair).AddTwoSameOneSpaceShelf(5);
  // The single B has moved here, which leaves shelf 0 with two As and a space.
  EXPECT_EQ(Picture(*pair, 2), "DB.|...");
}

TEST_F(Layout, GoldenKindsHaveDifferentPicturesAndThreeGoodsEach) {
  EXPECT_THAT(Shipped(9)->GoldenList, IsEmpty());
  EXPECT_THAT(Shipped(13)->GoldenList, IsEmpty());
  for (unsigned seed = 0; seed < SEEDS; ++seed) {
    const auto board = Lay(Record(8, 40), 36, seed);
    std::set<std::string> pictures;
    for (const int type : board->GoldenList) {
      pictures.insert(Config.GetGoldenResByType(type));
      EXPECT_FALSE(Lists::Contains(board->SecretList, type));
    }
    EXPECT_THAT(pictures, SizeIs(4));
    for (const GoodPtr& good : board->GetShowRoriv()) {
      EXPECT_EQ(good->IsGolden, Lists::Contains(board->GoldenList, good->Type));
    }
  }
}

TEST_F(Layout, TheThirdGoldenGoodFollowsItsPairAtADistance) {
  const auto board = Lay(Record(8, 20));
  std::vector<int> inPlace{5, 2, 2, 7, 1, 3, 4, 9, 2};
  int start = 0;
  // Kind 2 has its pair at 1 and 2 and its third good at 8, already far enough away. The last
  // argument is added to the position: 8 + 10 = 18.
  EXPECT_EQ(GoldenPicker(*board).GetTwoContinuousGoodForGolden(inPlace, start, 10), 2);
  EXPECT_EQ(start, 18);

  std::vector<int> tooClose{2, 2, 2, 7, 1, 3, 4, 9, 6, 5};
  start = 0;
  EXPECT_EQ(GoldenPicker(*board).GetTwoContinuousGoodForGolden(tooClose, start, 0), 2);
  // Here the third 2 directly follows its pair, so the list itself is changed: that good moves to
  // a position from 6 to 8, and start reports where.
  EXPECT_TRUE(start >= 6 && start <= 8 && tooClose[start] == 2 && tooClose[2] != 2);
}

TEST_F(Layout, SecretGoodsFollowTheTable) {
  EXPECT_THAT(Shipped(35)->SecretList, IsEmpty());
  for (unsigned seed = 0; seed < SEEDS; ++seed) {
    const std::vector<int> secrets = Lay(Record(10, 50), 101, seed)->SecretList;
    EXPECT_THAT(std::set(secrets.begin(), secrets.end()), SizeIs(7));
    // The list can be longer than the set of kinds, because a kind may be entered more than once.
    EXPECT_THAT(secrets, SizeIs(testing::Le(8)));
  }
  // Too few sets for a share; a front row that holds no set; hardly a kind with a cover.
  EXPECT_THAT(Lay(Record(6, 5), 101)->SecretList, IsEmpty());
  // Two shelves have 6 slots and all 6 are spaces, so the secrets cannot come from the front row.
  EXPECT_THAT(Lay(Record(2, 20, 6), 101)->SecretList, testing::Not(IsEmpty()));
  // The board reads Config through its context, so clearing covers here limits secrets to kinds
  // divisible by 20.
  for (GoodTag& tag : Config.GoodTags) {
    if (tag.Key % 20 != 0) tag.SecretRes.clear();
  }
  const auto sparse = Lay(Record(10, 50), 107);
  for (const int type : sparse->SecretList) EXPECT_EQ(type % 20, 0);
}

TEST_F(Layout, TheTutorialLevelsAlwaysStandReadyForTheirGuides) {
  // The guides point at fixed places, so one unlucky deal would leave a player stuck; hence ten
  // times the usual seeds. ASSERT stops at the first bad seed and names it.
  for (unsigned seed = 0; seed < 10 * SEEDS; ++seed) {
    const auto golden = Shipped(10, seed);
    ASSERT_TRUE(golden->CheckIsGuideCanShow(GameData::GOLDEN_GUIDE)) << seed;
    ASSERT_THAT(golden->GoldenList, ElementsAre(golden->TryGetGoodData(5, 0, 0)->Type, testing::_));
    ASSERT_TRUE(golden->TryGetGoodData(5, 0, 0)->IsGolden);
    // Finishing the tutorial turns the guide off, although the board still holds its golden goods.
    golden->GoldenTutorialDone();
    ASSERT_FALSE(golden->CheckIsGuideCanShow(GameData::GOLDEN_GUIDE));

    const auto secret = Shipped(31, seed);
    ASSERT_TRUE(secret->CheckIsGuideCanShow(GameData::SECRET_GUIDE)) << seed;
    ASSERT_THAT(secret->SecretList, SizeIs(5));
    ASSERT_EQ(std::ranges::count(secret->Front(4), true, &GoodData::IsSecret), 2);
  }
}

TEST_F(Layout, ALayoutAgainBeforeTheTutorialKeepsItsKinds) {
  for (unsigned seed = 0; seed < SEEDS; ++seed) {
    const auto golden = Shipped(10, seed);
    const std::vector<int> goldenKinds = golden->GoldenList;
    // Dealing again must bring the same kinds back to the guide's place, here the first slot of
    // shelf 5, not merely some valid new choice.
    golden->RefreshRoriv(true);
    ASSERT_EQ(golden->GoldenList, goldenKinds) << seed;
    ASSERT_TRUE(golden->CheckIsGuideCanShow(GameData::GOLDEN_GUIDE)) << seed;
    ASSERT_EQ(golden->TryGetGoodData(5, 0, 0)->Type, goldenKinds.front());

    const auto secret = Shipped(31, seed);
    const std::vector<int> secretGoods = secret->SecretList;
    secret->RefreshRoriv(false);
    ASSERT_EQ(secret->SecretList, secretGoods) << seed;
    ASSERT_TRUE(secret->CheckIsGuideCanShow(GameData::SECRET_GUIDE)) << seed;
    ASSERT_EQ(secret->TryGetGoodData(5, 0, 0)->Type, secretGoods.front());
  }
}

TEST_F(Layout, AnUnplayableRecordIsAnError) {
  const auto with = [](auto change) {
    PuzzleNS::Puzzle puzzle = Record(6, 10);
    change(puzzle);
    return puzzle;
  };
  // Five shelves have the indexes 0 to 4, but the guides of levels 10 and 31 use shelf 5. Two
  // billion sets would be six billion goods, more than an int holds, so sizes must be checked
  // before they are multiplied.
  const std::pair<PuzzleNS::Puzzle, int> cases[] = {
      {Record(0, 10), 5},
      {Record(1, 10, 2, {3, 3, 3}), 5},
      {Record(3, 2), 1},
      {Record(5, 10), 10},
      {Record(5, 10), 31},
      {Record(6, -1), 5},
      {Record(6, 2'000'000'000), 5},
      {Record(6, 10, 2'000'000'000), 12},
      {Record(6, 10, 5, {-3}), 5},
      {with([](auto& puzzle) { puzzle.Shelfs[2].Width = 11; }), 5},
      {with([](auto& puzzle) { puzzle.Shelfs[2].Pos.x = NAN; }), 5},
  };
  for (const auto& [puzzle, level] : cases) EXPECT_THROW(Lay(puzzle, level), LevelError);

  // A sound record must fail as well when the tables offer no kinds to deal.
  Config.GoodTags.clear();
  EXPECT_THROW(Lay(Record(6, 10), 43), LevelError);
  EXPECT_THROW(Lay(Record(6, 10), 64), LevelError);
}

}  // namespace
