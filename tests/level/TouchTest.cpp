/*
 * Checks taps, drags, panels and locked shelves by way of screen points. The points come from
 * `PointOf`; `Driver().Tap` and `Drag` make whole gestures, while `Input::PressFinger`,
 * `MoveFinger` and `ReleaseFinger` split one so that something can happen while the good is held.
 * The outcome is read mainly from `Front` and `ExpectViewsMatchBoard`.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "level/play/LevelParts.h"
#include "tests/level/LevelTest.h"

using namespace engine;

TEST_F(LevelTest, ADragThatCompletesASetClearsItAndBringsTheBackRowForward) {
  Play({"11.|333", "12.", "22.", "44.", "4.."});
  Do("move 1 0 0 2");
  EXPECT_EQ(Game().Combo(), 1);
  ExpectViewsMatchBoard();
  EXPECT_TRUE(HasPlayed("drop"));
  // The row that came forward was a set too.
  EXPECT_EQ(Front(0), "...");
  EXPECT_EQ(Game().Combo(), 2);
  // The set 111 earns 1 star at combo 1, and the 333 behind it earns 2 at combo 2.
  EXPECT_EQ(Board().StarNum, 1 + 2);
  Wait(11);
  EXPECT_EQ(Game().Combo(), 0);
}

TEST_F(LevelTest, OneTapLiftsAGoodAndTheNextSendsItOffOrPutsItDown) {
  Play({"12.", "12.", "12."});
  Driver().Tap(PointOf(0, 0));
  Wait(0.2);
  EXPECT_FLOAT_EQ(ViewAt(0, 0)->Object()->Position().z, GameController::SELECTED_Z);
  Driver().Tap(PointOf(0, 0));
  ExpectViewsMatchBoard();

  Driver().Tap(PointOf(0, 0));
  // With the 1 lifted, a tap on the 2 lifts that instead; the 2 then goes to shelf 2, giving 1..
  // and 122.
  Driver().Tap(PointOf(0, 1));
  Driver().Tap(PointOf(2, 2));
  EXPECT_EQ(Front(0) + Front(2), "1..122");
  ExpectViewsMatchBoard();
}

TEST_F(LevelTest, ADraggedGoodKeepsUpWithTheFingerAndReturnsFromAFullShelf) {
  Play({"12.", "123", "12.", "33."});
  const auto shownAt = [] { return Vec2(Game().MainCamera()->WorldToScreenPoint(ViewAt(0, 0)->Object()->Position())); };
  Input::PressFinger(0, PointOf(0, 0));
  Input::MoveFinger(0, PointOf(1, 0));
  Wait(0.2);
  const Vec2 before = shownAt();
  // The shift is compared, not the place, as the good need not be drawn exactly under the finger.
  Input::MoveFinger(0, PointOf(1, 0) + Vec2(60, 0));
  Driver().Frame();
  EXPECT_NEAR(shownAt().x - before.x, 60, 1);

  Input::ReleaseFinger(0, PointOf(1, 1));
  ExpectViewsMatchBoard();
  EXPECT_EQ(Front(0), "12.");
}

TEST_F(LevelTest, AGoodLetGoBehindAPanelReturnsToItsSlot) {
  Play({"12.", "12.", "12."});
  Input::PressFinger(0, PointOf(0, 0));
  Input::MoveFinger(0, PointOf(1, 2));
  Game().OnPauseClick();
  Do("until @Panel");
  const int time = Board().LeftTime;
  Input::ReleaseFinger(0, PointOf(1, 2));
  Wait(5);
  EXPECT_EQ(Board().LeftTime, time);
  drive::FindTarget("@Panel")->Destroy();
  ExpectViewsMatchBoard();
}

TEST_F(LevelTest, AGoodOnlyPressedBeforeAPanelIsNotSentOffByTheNextTap) {
  Play({"12.", "12.", "12."});
  Input::PressFinger(0, PointOf(0, 0));
  Game().OnPauseClick();
  Do("until @Panel");
  Input::ReleaseFinger(0, PointOf(0, 0));
  Wait(1);
  drive::FindTarget("@Panel")->Destroy();
  Wait(1);
  // A good still selected from the press would now go to shelf 1 and make it 121.
  Driver().Tap(PointOf(1, 2));
  EXPECT_EQ(Front(1), "12.");
}

TEST_F(LevelTest, ALockedShelfRefusesTouchesUntilFourMatchesHaveOpenedIt) {
  Play({"55.", "11.", "22.", "33.", "44.", "123", "45."}, [](GameData& board) { board.LockList = {0}; });
  // Above the lock's button.
  const Vec2 up(0, 70);
  Driver().Drag(PointOf(0, 0) + up, PointOf(6, 2), 0.2);
  // Were this 5 let in, it would complete 555 on the locked shelf.
  Driver().Drag(PointOf(6, 1), PointOf(0, 2), 0.2);
  Do("ready");
  EXPECT_EQ(Front(0), "55.");
  // Three matches, 111, 222 and 333, leave 1 on the lock. The fourth, 444, opens the shelf for the
  // last 5.
  Do("move 5 0 1 2\nmove 5 1 2 2\nmove 5 2 3 2\nwait 1");
  EXPECT_EQ(Text("Shelf_block/Canvas/Button/Text"), "1");
  Do("move 6 0 4 2\nwait 1\nmove 6 1 0 2");
  EXPECT_TRUE(Game().IsGmaOver());
}

TEST_F(LevelTest, AnAdOpensALockedShelf) {
  Do("standin ads fill");
  Play({"12.", "12.", "12."}, [](GameData& board) { board.LockList = {0}; });
  Do("tap Shelf_block/Canvas/Button");
  Until([] { return !Game().IsLockedShelf(0); });
}

TEST_F(LevelTest, AnIdlePlayerOfTheFirstLevelsIsShownAMatch) {
  Play({"12.", "12.", "13.", "33.|2.."}, {}, 4);
  // A reference to the live list, so the later checks see it fill and empty.
  const GoodViews& tipped = Game().Parts().Tips.OnTipRoriv;
  Wait(29);
  EXPECT_TRUE(tipped.empty());
  Wait(2);
  EXPECT_EQ(tipped.size(), 3u);
  Do("move 2 1 3 2");
  ExpectViewsMatchBoard();
  EXPECT_TRUE(tipped.empty());
}
