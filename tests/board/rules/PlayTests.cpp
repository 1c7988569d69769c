/*
 * Checks the rules of the board: drops, sets of three, rows coming forward, the fail test, the
 * tools and the auto player. The first tests draw small boards as text, make a few calls and
 * compare the picture, the pool or the counters. A drawn shelf is its front row, a bar and its
 * back row, with a dot for a free slot and a star for a single shelf. RandomPlay alternates Settle
 * and Act on larger boards and checks the goods and their places after each act.
 */
#include <map>
#include <set>

#include "board/GameDataSoldOut.h"
#include "board/Lists.h"
#include "board/PuzzleResolver.h"
#include "tests/board/rules/BoardTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Play : public BoardTest {};

TEST_F(Play, ADropTakesTheAimedSlotOrTheNearestFreeOne) {
  // Aim 2 on B.C finds C there and falls back to slot 1. For .B. at aim 1, slots 0 and 2 are
  // equally near and the lower one wins. A full shelf and an empty single shelf keep their
  // picture, and the move is counted just when the good has left shelf 0.
  const struct {
    const char* Target;
    int Aim;
    const char* After;
  } cases[] = {{"B.C", 2, "BAC|..."}, {"B.C", 0, "BAC|..."}, {"..C", 2, ".AC|..."}, {".B.", 1, "AB.|..."},
               {"...", 2, "..A|..."}, {"BCD", 1, "BCD|..."}, {"*", 1, "...|..."}};
  for (const auto& [target, aim, after] : cases) {
    const auto board = Drawn({"A..", target, "..."});
    board->MoveGoodToShelf(board->Front(0)[0], 1, aim, 0, true);
    EXPECT_EQ(Picture(*board, 1), after) << target << " at " << aim;
    EXPECT_EQ(board->MatchMoveCount, board->Front(0).empty() ? 1 : 0);
  }
}

TEST_F(Play, AWideShelfClearsOneSetAtATime) {
  const auto board = Drawn({"BAAABBA", "..."});
  // There are three B and four A, yet each call clears one set. The second call leaves the A at
  // slot 1, and this lone good does not keep the game from being done.
  EXPECT_THAT(board->CheckMatch(-1), ElementsAre(MatchData{0, 'B'}));
  EXPECT_THAT(board->CheckMatch(0), ElementsAre(MatchData{0, 'A'}));
  EXPECT_EQ(Picture(*board, 0), ".A.....|.......");
  EXPECT_TRUE(board->IsGameDone());
}

TEST_F(Play, TheBackRowComesForwardAndRefillsWhileItsDepthLasts) {
  const auto board = Drawn({"...|A.B", "...|C..", "D.."}, "EFGHIJ");
  // Shelf 0 has depth left, so its back is refilled from the pool once A.B has moved forward;
  // shelf 1 has none and its back stays empty. Shelf 2 still shows D and is not reported.
  board->ShelfCurDeep = {1, 0, 1};
  EXPECT_THAT(board->CheckFrontEmpty(-1), ElementsAre(0, 1));
  EXPECT_THAT(Picture(*board, 0), testing::StartsWith("A.B|"));
  EXPECT_THAT(board->Back(0), testing::Not(IsEmpty()));
  EXPECT_EQ(Picture(*board, 1), "C..|...");
}

TEST_F(Play, ASingleShelfGetsItsGoodsButNoGoldenOne) {
  const auto board = Drawn({"...|A..", "B..", "*|.C."}, "GGE");
  board->GoldenList = {'G'};
  board->ShelfCurDeep = {1, 1, 4};
  board->CheckFrontEmpty(-1);
  EXPECT_EQ(Picture(*board, 0), "A..|...");
  // E is the one good in the pool that is not golden, so the single shelf takes it and passes over
  // both G.
  EXPECT_EQ(Picture(*board, 2), ".C.|.E.");
  EXPECT_EQ(Pool(*board), "GG");
}

TEST_F(Play, TheFailTestCountsFreeSlots) {
  // Two free slots still mean NoMove, while three do not. Two are enough when a single shelf holds
  // a good (G.. with *H), and one is enough when three of a kind are in front (the A). An empty
  // single shelf adds no space, so the last board is NoSpace despite its three A.
  const std::pair<std::vector<std::string>, FailReason> cases[] = {
      {{"ABC", "DEF", "GH."}, FailReason::NoMove},        {{"ABC", "DEF", "G.."}, FailReason::NoMove},
      {{"ABC", "DEF", "G..", "*H"}, FailReason::NotFail}, {{"ABC", "DEF", "GH.", "*I"}, FailReason::NoMove},
      {{"ABC", "AEF", "AH."}, FailReason::NotFail},       {{"ABC", "DE.", "G.."}, FailReason::NotFail},
      {{"ABC", "AEF", "AHI", "*"}, FailReason::NoSpace},
  };
  for (const auto& [shelves, reason] : cases) {
    EXPECT_EQ(Drawn(shelves)->IsNoMatch(), reason) << testing::PrintToString(shelves);
  }
}

TEST_F(Play, TheHintTakesFromFrontThenBackThenPool) {
  const auto board = Drawn({"AB.|C..", "*A|.C.", "B..|..."}, "CABA");
  EXPECT_EQ(board->UseHint().size(), 2);
  EXPECT_EQ(Pool(*board), "CBA");
  EXPECT_EQ(board->GetCurShelfDeep(1), 1);
  // Six goods on the shelves and four in the pool make ten; the hint takes two A from the fronts
  // and one from the pool, which leaves seven.
  EXPECT_EQ(board->LeftRoriv, 7);
  EXPECT_THAT(board->MatchedTypes, ElementsAre('A'));
  EXPECT_EQ(board->MatchedCount, 0);
}

TEST_F(Play, TheRocketSparesGoldenAndSecretKinds) {
  const auto board = Drawn({"E..", "..."}, "ABCABCABCDD");
  board->GoldenList = {'A'};
  board->SecretList = {'C'};
  // Two kinds are asked for but one is given: A is golden, C is secret and D has just two goods.
  EXPECT_THAT(board->DescTypes(2), ElementsAre('B'));
  EXPECT_EQ(Pool(*board), "ACACACDD");
}

TEST_F(Play, EmptyShelvesCloseOnASoldOutLevelUntilTwoAreLeft) {
  const auto board = Drawn({"...", "...|A..", "*", "...", "..."}, "", 29);
  EXPECT_THAT(board->CheckFrontEmpty(-1), ElementsAre(1));
  EXPECT_THAT(dynamic_cast<GameDataSoldOut&>(*board).SoldOutOverList, ElementsAre(0, 3));
  // Shelf 1 has two free slots beside A and shelf 4 has three; the closed shelves and the single
  // one add nothing.
  EXPECT_EQ(board->GetFrontShelfSpace(), 5);
}

TEST_F(Play, TheAutoPlayerGivesUpOnAFullBoardAndWinsAnEasyOne) {
  PuzzleResolver stuck;
  stuck.SetGameData(Drawn({"ABC", "ABC", "ABC"}));
  stuck.StartAi();
  stuck.IsResolvable();
  EXPECT_EQ(stuck.Steps, 0);
  EXPECT_EQ(stuck.Result, PuzzleResolver::FAILED);

  PuzzleResolver easy;
  easy.SetGameData(Drawn({"A..|B..", "AB.", "A..|B..", "..."}));
  easy.IsResolvable();
  EXPECT_EQ(easy.Result, PuzzleResolver::SOLVED);
}

/// Plays with every move and tool at random, as the level's controller would apply them.
class RandomPlay : public BoardTest, public testing::WithParamInterface<int> {
 protected:
  // A row that comes forward may complete a new set, so both checks repeat until neither finds
  // anything. The caller keeps reported between calls, so each match reaches the golden and secret
  // rules once.
  static void Settle(GameData& board, std::size_t& reported) {
    while (!board.CheckMatch(-1).empty() || !board.CheckFrontEmpty(-1).empty()) continue;
    for (; reported < board.MatchedTypes.size(); ++reported) {
      const int type = board.MatchedTypes[reported];
      if (Lists::Contains(board.GoldenList, type)) board.GoldenMatched(type, 3);
      if (Lists::Contains(board.SecretList, type)) board.SecretMatched(type);
    }
  }

  static void Act(GameData& board, BoardRandom& random) {
    const int shelf = random.Below(board.ShelfCount());
    switch (random.Below(24)) {
      case 0: return board.RefreshRoriv(true);
      case 1: return board.RefreshRoriv(false);
      case 2: return board.ExchangeFronts();
      case 3: board.DescTypes(1); return;
      case 4:
      case 5:
        board.UseHint();
        board.UpdateBackRoriv();
        return;
      case 6:
        // The list is copied because a move changes the front row being walked.
        for (const GoodPtr& good : GoodList(board.Front(shelf))) MoveAnywhere(board, good, random);
        return;
      default: return MoveAnywhere(board, random.Pick(board.GetLineRoriv(0)), random);
    }
  }

  static void MoveAnywhere(GameData& board, GoodPtr good, BoardRandom& random) {
    const int target = random.Below(board.ShelfCount());
    if (board.IsOpenShelf(target)) board.MoveGoodToShelf(good, target, random.Below(3), 0, true);
  }

  /// How many goods of each kind are in the level or have been cleared from it.
  static std::map<int, int> Census(const GameData& board) {
    std::map<int, int> census;
    for (const GoodPtr& good : board.GetShowRoriv()) ++census[good->Type];
    for (const int type : board.HiddenRorivPool) ++census[type];
    // One entry stands for a cleared set of three.
    for (const int type : board.MatchedTypes) census[type] += 3;
    return census;
  }

  static void CheckPlaces(const GameData& board) {
    ASSERT_EQ(board.LeftRoriv, board.GetShowRoriv().size() + board.HiddenRorivPool.size());
    for (int shelf = 0; shelf < board.ShelfCount(); ++shelf) {
      for (const int line : {0, 1}) {
        std::set<int> slots;
        for (const GoodPtr& good : board.ShowRoriv[shelf][line]) {
          ASSERT_TRUE(good->ShelfIndex == shelf && good->ShelfLine == line);
          // A single shelf holds its good in slot 1. A good on a shelf that is neither open nor
          // single fails here.
          ASSERT_TRUE(board.IsOpenShelf(shelf) ? good->ShelfPos >= 0 && good->ShelfPos < 3
                                               : board.IsSingleShelf(shelf) && good->ShelfPos == 1);
          ASSERT_TRUE(slots.insert(good->ShelfPos).second);
        }
      }
    }
  }
};

TEST_P(RandomPlay, NoGoodIsLostOrDoubled) {
  const int level = GetParam();
  for (unsigned seed = 0; seed < 12; ++seed) {
    SCOPED_TRACE(seed);
    // Every third board is deep enough to repeat kinds, and has single shelves whatever its level.
    const auto board = seed % 3 == 0 ? Lay(Record(6, 90, 4, {5, 2}), level, seed) : Shipped(level, seed);
    const std::map<int, int> census = Census(*board);
    for (const auto& [type, count] : census) ASSERT_EQ(count % 3, 0);

    BoardRandom random(seed);
    std::size_t reported = 0;
    for (Settle(*board, reported); !board->IsGameDone(); Settle(*board, reported)) {
      Act(*board, random);
      ASSERT_EQ(Census(*board), census);
      // An ASSERT leaves just the function it stands in, so this wrapper is needed to end the test
      // as well.
      ASSERT_NO_FATAL_FAILURE(CheckPlaces(*board));
    }
  }
}

// Plain, golden tutorial, golden with a single shelf, sold out, moving, secret tutorial, secret, and late.
INSTANTIATE_TEST_SUITE_P(Levels, RandomPlay, testing::Values(7, 10, 12, 20, 24, 31, 36, 111, 206));

}  // namespace
