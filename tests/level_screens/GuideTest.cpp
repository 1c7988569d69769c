/*
 * Checks that lessons hold the player to the shown move and then let go of the level. During a
 * lesson the tests look at the goods that can be touched, the hidden buttons and, for the feature
 * guides, the standing clock. `ExpectTheLevelToBeFree` checks that the guide is gone, the tools
 * are back and the clock runs.
 */
#include "level/GoodScript.h"
#include "tests/level_screens/LevelScreensTest.h"

class GuideTest : public LevelScreensTest {
 protected:
  static long MovableGoods() {
    return std::ranges::count_if(Game()->FrontRoriv, [](const GoodView& good) { return good->CanTouch; });
  }

  void ExpectTheLevelToBeFree() {
    Do("gone GuideManager 3");
    EXPECT_FALSE(IsActive("@FeatureGuide"));
    EXPECT_FALSE(IsActive("@HandCom"));
    EXPECT_TRUE(IsActive("Tools"));
    const int seconds = Board().LeftTime;
    Wait(3);
    EXPECT_LT(Board().LeftTime, seconds);
  }
};

TEST_F(GuideTest, TheFirstLevelFreesOneGoodForEachOfItsTwoLessons) {
  EnterLevel(1);
  Do("until @HandCom");
  EXPECT_FALSE(IsActive("Buttons/Setting"));
  EXPECT_EQ(MovableGoods(), 1);
  Do("autoplay 1\nwait 1");
  EXPECT_EQ(Board().MatchedCount, 1);
  EXPECT_EQ(MovableGoods(), 1);
  Do("autoplay 1\ngone @HandCom 2");
  EXPECT_EQ(Board().MatchedCount, 2);
}

class FeatureGuideTest : public GuideTest, public testing::WithParamInterface<int> {};

TEST_P(FeatureGuideTest, TheClockWaitsForTheShownDrag) {
  EnterLevel(GetParam());
  Do("until @FeatureGuide");
  const int seconds = Board().LeftTime;
  Wait(3);
  EXPECT_EQ(Board().LeftTime, seconds);
  EXPECT_FALSE(IsActive("Tools"));
  Do("move 5 0 4 2");
  ExpectTheLevelToBeFree();
}

TEST_P(FeatureGuideTest, ALostGoodEndsTheLesson) {
  EnterLevel(GetParam());
  Do("until @FeatureGuide\nwait 1");
  // The good that the shown drag would take from shelf 5, slot 0.
  const GoodView good = Game()->FindRorivByData(Board().TryGetGoodData(5, GoodData::FRONT_LINE, 0), true);
  Game()->RemoveRoriv(good);
  good->Object()->Destroy();
  Wait(0.1);
  // No drag took place, so the move is announced by hand for the guide to notice the loss.
  Game()->GoodMoveEvent();
  ExpectTheLevelToBeFree();
}

INSTANTIATE_TEST_SUITE_P(GoldenAndSecret, FeatureGuideTest, testing::Values(10, 31));
