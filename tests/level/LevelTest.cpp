/*
 * Turns short texts into boards, enters levels on them and compares the shown goods with the
 * records. `Play` goes through `Enter`, whose callback lets `LayOut` replace the shelves before a
 * test's own `prepare` adjusts them. `Front` writes a row back as text, and
 * `ExpectViewsMatchBoard` ties the records to the scene.
 */
#include "tests/level/LevelTest.h"

#include <fmt/format.h>

#include "board/Lists.h"
#include "engine/scene/Scene.h"

namespace {

void LayOut(GameData& board, const std::vector<std::string>& shelves) {
  board.Puzzle.Shelfs.clear();
  board.ShowRoriv.assign(shelves.size(), {});
  board.ShelfCurDeep.assign(shelves.size(), 0);
  for (auto* list : {&board.HiddenRorivPool, &board.SingleList, &board.GoldenList, &board.TotalTypeList}) list->clear();
  for (int shelf = 0; shelf < std::ssize(shelves); ++shelf) {
    board.Puzzle.Shelfs.push_back({.Pos = {shelf % 3 * 6 - 6, shelf / 3 * -4.6, 0}});
    for (int at = 0; at < std::ssize(shelves[shelf]); ++at) {
      if (!std::isdigit(shelves[shelf][at])) continue;
      const GoodData good{
          .Type = shelves[shelf][at] - '0', .ShelfIndex = shelf, .ShelfPos = at % 4, .ShelfLine = at / 4};
      board.ShowRoriv[shelf][good.ShelfLine].push_back(std::make_shared<GoodData>(good));
      if (!Lists::Contains(board.TotalTypeList, good.Type)) board.TotalTypeList.push_back(good.Type);
    }
  }
  board.Puzzle.RorivTypes = std::ssize(board.TotalTypeList);
  board.Puzzle.FrontSpace = GameData::SHELF_SLOTS;
  // Counts the goods on the shelves only, so a `prepare` that fills `HiddenRorivPool` must raise
  // `LeftRoriv` itself.
  board.LeftRoriv = std::ssize(board.GetShowRoriv());
}

}  // namespace

void LevelTest::Enter(int level, const Prepare& prepare) {
  if (!Driver().IsStarted()) Do(fmt::format("sync lv {}\nsync hint 50\nsync refresh 50\nsync freeze 50", level - 1));
  drive::EnterLevel(Driver(), level, prepare);
  Do("ready");
  // From here on `Calls` shows only what the test itself brings about.
  ForgetCalls();
}

void LevelTest::Play(const std::vector<std::string>& shelves, const Prepare& prepare, int level) {
  Enter(level, [&](GameData& board) {
    LayOut(board, shelves);
    if (prepare) prepare(board);
  });
}

std::string LevelTest::Front(int shelf) {
  std::string row = "...";
  for (const GoodPtr& good : Board().Front(shelf)) row[good->ShelfPos] = static_cast<char>('0' + good->Type);
  return row;
}

GoodView LevelTest::ViewAt(int shelf, int slot) {
  return Game().FindRorivByData(Board().TryGetGoodData(shelf, GoodData::FRONT_LINE, slot), true);
}

void LevelTest::ExpectViewsMatchBoard() {
  Wait(3);
  // A finished level is not compared, so a test that relies on the comparison must check
  // `IsGmaOver` as well.
  if (Game().IsGmaOver()) return;
  const GoodList goods = Board().GetShowRoriv();
  // With equal counts, a view found for each record leaves no room for stray ones.
  ASSERT_EQ(Game().GameRoot->GetAllInChildren<GoodScript>(true).size(), goods.size());
  for (const GoodPtr& good : goods) {
    const bool isFront = good->ShelfLine == GoodData::FRONT_LINE;
    const GoodView view = Game().FindRorivByData(good, isFront);
    ASSERT_TRUE(view);
    const engine::Vec3 slot = Game().GetGoodPosition(good->ShelfIndex, good->ShelfPos, isFront);
    EXPECT_LT(glm::distance(view->Object()->Position(), slot), 0.001f);
    EXPECT_EQ(view->Object()->Scale.x, 1);
    EXPECT_EQ(view->Type, good->Type);
    EXPECT_EQ(view->CanTouch, isFront);
    EXPECT_EQ(view->Object()->IsActive(), isFront || !Board().IsSingleShelf(good->ShelfIndex));
  }
}
