// The golden bar, the star box, the wheel and the home reward panel.

#include <set>

#include <gmock/gmock.h>

#include "core/assets/ResourceUtils.h"
#include "drive/ScreenEntry.h"
#include "home/IHomeEventBase.h"
#include "home/events/golden/GoldenProgress.h"
#include "home/events/rewards/HomeRewardPanel.h"
#include "home/events/rewards/RewardBox.h"
#include "level_screens/RewardCell.h"
#include "tests/home/HomeTest.h"

namespace {

using engine::Vec2;
using Lines = std::vector<RewardItem>;

// These four are the rewards of the golden steps, in the order in which the steps pay them.
constexpr RewardItem COINS{RewardType::Coin, 5};
constexpr RewardItem HINT{RewardType::ToolHint, 1};
constexpr RewardItem TIME{RewardType::ToolMoreTime, 1};
constexpr RewardItem REFRESH{RewardType::ToolRefresh, 1};

TEST(RewardLayout, CentresRowsOfUpToThree) {
  // Four cells split into two rows of two, while seven fill two rows of three and leave one in the
  // middle. Rows of two stand at 125 either side and rows of three at 200. The row heights shift
  // with the number of rows.
  const std::pair<int, std::vector<Vec2>> cases[] = {
      {0, {}},
      {1, {{0, 130}}},
      {2, {{-125, 130}, {125, 130}}},
      {4, {{-125, 30}, {125, 30}, {-125, 238}, {125, 238}}},
      {5, {{-200, 30}, {0, 30}, {200, 30}, {-125, 238}, {125, 238}}},
      {7, {{-200, -40}, {0, -40}, {200, -40}, {-200, 130}, {0, 130}, {200, 130}, {0, 300}}},
  };
  for (const auto& [count, places] : cases) {
    EXPECT_EQ(HomeRewardPanel::GetRewardArrayPos(count, HomeRewardPanel::ROW_OFFSET_LIST_BOX), places) << count;
  }
  EXPECT_EQ(RewardBox::GetMiddlePosByV2({-200, 30}), Vec2(-210, 41.5f));
  EXPECT_EQ(RewardBox::GetMiddlePosByV2({0, 130}), Vec2(0, 145));
}

TEST(EventBar, IsNeverEmptyOrFull) {
  // The bar keeps 0.08 at nothing and stops at 0.92 even for 5000 of 2000, while half remains
  // exactly 0.5.
  EXPECT_FLOAT_EQ(IHomeEventBase::GetRealSliderValue(0, 2000), 0.08f);
  EXPECT_FLOAT_EQ(IHomeEventBase::GetRealSliderValue(1000, 2000), 0.5f);
  EXPECT_FLOAT_EQ(IHomeEventBase::GetRealSliderValue(5000, 2000), 0.92f);
}

// With 10 counted and 5 pending, the 15 complete the step of 12 and leave 3 towards 16. A pending
// 71 pays 12, 16 and 20 and leaves 23 of 40, while 72 pays a whole round. So 300 is four rounds
// and 12 more, with three of the rounds merged into single lines.
TEST(GoldenProgress, PaysEveryCompletedStep) {
  const struct {
    GoldenProgress Before;
    Lines Rewards;
    int Count, Step, Target;
  } cases[] = {
      {{.Pending = 5}, {}, 5, 0, 12},
      {{.Pending = 5, .Count = 10}, {COINS}, 3, 1, 16},
      {{.Pending = 20, .Count = 3, .Step = 2}, {TIME}, 3, 3, 40},
      {{.Pending = 71}, {COINS, HINT, TIME}, 23, 3, 40},
      {{.Pending = 72}, {COINS, HINT, TIME, REFRESH}, 0, 0, 12},
      {{.Pending = 41, .Step = 3, .IsFirstRound = false}, {REFRESH}, 1, 0, 20},
      {{.Pending = 300},
       {{COINS.Type, 15}, {HINT.Type, 3}, {TIME.Type, 3}, {REFRESH.Type, 3}, COINS, HINT, TIME, REFRESH, COINS},
       0,
       1,
       16},
  };
  for (const auto& [before, rewards, count, step, target] : cases) {
    SCOPED_TRACE(before.Pending);
    GoldenProgress progress = before;
    // The call both returns the rewards and moves the progress on, so the fields may be read only
    // after it.
    EXPECT_EQ(progress.CalculateCurRewards(), rewards);
    EXPECT_EQ(std::tuple(progress.Pending, progress.Count, progress.Step, progress.GetRewardInfo().Target),
              std::tuple(0, count, step, target));
  }
}

TEST_F(HomeTest, GoldenGoodsAreSpentInTheFrameOfTheirReward) {
  Do("sync coin 0\npref goldenCurGet 10\npref goldenGameGet 5");
  BootAt(20);
  // Stops at the first frame in which either side has changed. Both must have changed by then, so
  // leaving at any moment can neither lose the reward nor pay it twice.
  Until([] { return User().GoldenGameGet() == 0 || Stock("coin") > 0; });
  EXPECT_EQ(User().GoldenCurGet(), 3);
  EXPECT_EQ(Stock("coin"), 5);
  // The bar still shows 10 + 5 of 12 for the player to see, although the data already holds the
  // remaining 3.
  EXPECT_EQ(Text("Collection/Slider/Text"), "15/12");

  Collect();
  UntilPageTakesTaps();
  EXPECT_EQ(Text("Collection/Slider/Text"), "3/16");
  EXPECT_EQ(Topmost<RewardCell>()->Reward, HINT);
}

TEST_F(HomeTest, AStarBoxLeftOpenHasPaidOnce) {
  // The earlier run ends with the reward panel open. Its 1500 + 700 pay one box and leave 200, and
  // the next run must find both facts saved.
  EarlierRun([&] {
    Do("sync coin 0\npref starBoxCurGet 1500\npref starBoxGameGet 700");
    BootAt(5);
    Do("until @RewardPanel");
  });
  Boot();
  UntilPageTakesTaps();
  EXPECT_EQ(Stock("coin"), 5);
  EXPECT_EQ(Text("HomeEventStarBox/Text"), "200/2000");
}

TEST_F(HomeTest, TwelveStarBoxesLandInNinePlacesBeforeTheyCanBeCollected) {
  // 24100 makes twelve boxes of 2000 with 100 to spare.
  Do("sync coin 0\npref starBoxGameGet 24100");
  BootAt(5);
  Do("until @RewardBox\nwait 2.9");
  std::vector<Vec2> places;
  int shown = 0;
  for (const auto& cell : drive::RequireTarget("@RewardPanel")->GetAllInChildren<RewardCell>()) {
    places.emplace_back(cell->Object()->LocalPosition());
    shown += cell->Reward.Count;
  }
  // Nine is the most places in use, so the boxes beyond it are added to cells already there. The
  // counts still have to add up to 12 times 5 coins.
  EXPECT_EQ(places, HomeRewardPanel::GetRewardArrayPos(9, HomeRewardPanel::ROW_OFFSET_LIST_BOX));
  EXPECT_EQ(shown, 60);
  EXPECT_EQ(Stock("coin"), 60);
  Collect();
  EXPECT_EQ(Text("HomeEventStarBox/Text"), "100/2000");
}

TEST_F(HomeTest, TheWheelPaysWhatStopsUnderItsPointer) {
  const std::map<std::string, std::pair<const char*, int>> payments = {
      {"Look/Hint.png", {"hint", 1}}, {"Look/Frozen.png", {"freeze", 1}}, {"Look/Coins2.png", {"coin", 5}}};
  // A spin costs 20, so this is enough for 100 of them. The wheel's choice varies, and the loop
  // goes on until all eight sectors have come up.
  Do("pref spinFinishLevel 2005");
  BootAt(5);

  std::set<std::string> sectorsSeen;
  for (int spins = 1; sectorsSeen.size() < 8; ++spins) {
    // The amounts are taken before the spin, because the reward is already in stock when its panel
    // opens.
    const Json before = Do("state").at("sync");
    Do("until Btn_spin\nwait 0.3\ntap Btn_spin\nuntil @RewardPanel");
    const auto sectors = drive::RequireTarget("SpinMove/RewardNode")->Children();
    // The icon highest on screen is the one that stopped at the pointer, and its sprite alone
    // decides which payment is expected.
    const auto top = std::ranges::max(sectors, {}, [](auto sector) { return sector->Find("Icon")->Position().y; });
    EXPECT_NEAR(top->Find("Icon")->Position().x, drive::RequireTarget("BgNode/Pointer")->Position().x, 0.5);

    const auto [item, count] = payments.at(Do("tree " + top->Name + "/Icon").at("nodes").at(0).at("sprite"));
    // An item the player never had is missing from the saved state and counts as zero.
    EXPECT_EQ(Stock(item), before.value(item, 0) + count) << top->Name;
    // An assertion that ends the test, so that a spin charged wrongly cannot keep the loop going.
    ASSERT_EQ(User().SpinCurGet(), 2005 - 20 * spins);
    sectorsSeen.insert(top->Name);
    Collect();
  }
}

TEST_F(HomeTest, ATapOnTheBackgroundHurriesTheWheel) {
  // Enough for exactly one spin.
  Do("pref spinFinishLevel 20");
  BootAt(5);
  // The tap in the corner meets no button, and the panel must then come within the shorter limit.
  Do("until Btn_spin\nwait 0.3\ntap Btn_spin\ntap 20 20\nuntil @RewardPanel 1.7");
}

TEST_F(HomeTest, TheHomeRewardPanelGrantsEachLineOnceAsItsCellLeaves) {
  Do("sync coin 0\nsync hint 0");
  BootAt(5);
  UntilPageTakesTaps();
  int finished = 0;
  const auto panel = drive::ShowTemplate(ResourceUtils::HOME_REWARD_PANEL)->Get<HomeRewardPanel>();
  panel->Init("Done");
  // The last of nine cells appears just before the automatic collection.
  panel->ShowRewardsPop(
      {COINS, HINT, COINS, HINT, COINS, HINT, COINS, HINT, COINS}, [&] { ++finished; }, true);
  Wait(1.8);
  // All the cells are on show by now, but nothing is granted before they leave.
  EXPECT_EQ(Stock("coin"), 0);
  Do("gone @HomeRewardPanel");
  // Five coin lines of 5 and four hint lines of 1, with the callback run once for all of them.
  EXPECT_EQ(std::tuple(Stock("coin"), Stock("hint"), finished), std::tuple(25, 4, 1));

  // The second tap falls while the panel is already collecting and must not grant its lines again.
  Do("open HomeRewardPanel\nwait 0.5\ntap 375 667\ntap 375 667\ngone @HomeRewardPanel\nwait 2");
  EXPECT_EQ(std::tuple(Stock("coin"), Stock("hint")), std::tuple(65, 6));
  EXPECT_EQ(Text("Hud/CoinHud"), "65");
  EXPECT_THAT(Problems(), testing::IsEmpty());
}

}  // namespace
