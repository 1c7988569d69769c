/*
 * Drives the reward pop-up, the coin flight and the top bar counters on a booted home screen, and
 * compares what the inventory holds with what the counters show and with which callbacks ran. The
 * inventory changes first and a counter may lag behind until its reward lands. Most tests
 * therefore let an animation run out and then check that both sides agree again. The merging of
 * surplus reward lines is tested last, as a plain function without a scene.
 */
#include "economy/counters/CoinHud.h"
#include "economy/counters/HeartHud.h"
#include "economy/counters/Hud.h"
#include "economy/counters/StarHud.h"
#include "economy/rewards/ClaimCoinAnim.h"
#include "economy/rewards/FlyCoin.h"
#include "economy/rewards/RewardPanel.h"
#include "engine/scene/Scene.h"
#include "level_screens/RewardCell.h"
#include "tests/economy/EconomyTest.h"

namespace {

using engine::Scene;
using testing::IsEmpty;

class RewardTest : public EconomyTest {
 protected:
  // Waits half a second first, so that a count still running can reach its end before it is
  // compared.
  void ExpectCountersInStep() {
    Wait(0.5);
    EXPECT_EQ(CoinHud::Current->CurrentNumber(), Amount("coin"));
    EXPECT_EQ(HeartHud::Current->CurrentNumber(), Amount("heart"));
  }
};

TEST_F(RewardTest, ARewardIsGrantedAtOnceAndCountedWhenItLands) {
  Do("sync coin 10\nsync hint 0");
  BootHome();
  RewardPanel::ShowRewards({{RewardType::Coin, 50}, {RewardType::Heart, 2}, {RewardType::ToolHint, 3}}, "Test", false,
                           false);
  EXPECT_EQ(Amount("coin"), 60);
  EXPECT_EQ(Amount("hint"), 3);

  Wait(1);
  int collected = 0, finished = 0;
  Topmost<RewardPanel>()->OnGetRewardEvent.Add([&] { ++collected; });
  Topmost<RewardPanel>()->OnFinishAllEvent.Add([&] { ++finished; });
  // This tap comes too early and must collect nothing: the inventory already holds 60 coins while
  // the counter still shows 10.
  Do("tap 375 100\nwait 1");
  EXPECT_EQ(collected, 0) << "too early";
  EXPECT_EQ(CoinHud::Current->CurrentNumber(), 10);
  EXPECT_EQ(HeartHud::Current->CurrentNumber(), 5);

  // Two taps in a row may collect only once, so both callbacks end at 1.
  Do("tap 375 100\ntap 375 100\nwait 0.8");
  EXPECT_EQ(Scene::FindAll<FlyCoin>().size(), 8);
  Do("gone @RewardPanel");
  EXPECT_EQ(collected, 1);
  EXPECT_EQ(finished, 1);
  ExpectCountersInStep();
  EXPECT_THAT(Problems(), IsEmpty());
}

TEST_F(RewardTest, AutomaticCollectionWaitsForLateCellsAndTakesNine) {
  BootHome();
  RewardPanel::Show({{RewardType::Coin, 5}}, "Test");
  Do("until @RewardPanel");
  const auto panel = Topmost<RewardPanel>();
  // Collection starts three seconds before the nine cells are handed over, so it has to wait for
  // them.
  panel->IsRewardsAutoReceive = true;
  panel->PlayGetReward(0);
  Wait(3);

  for (int i = 0; i < 9; ++i) RewardCell::CreateCell(Canvas(), RewardItem(RewardType::Rocket, 1));
  Wait(0.2);
  const auto cells = Canvas()->Children();
  for (const auto& child : cells) {
    if (const auto cell = child->Get<RewardCell>()) panel->AddRewardCell(cell);
  }
  ForgetCalls();
  Do("gone @RewardPanel");
  EXPECT_EQ(Calls("sound", "collect").size(), 9);
  ExpectCountersInStep();
}

TEST_F(RewardTest, APopUpThatCannotShowLetsTheCountersGo) {
  BootHome();
  // An unknown type or an empty list must not leave the counters held back, or they would go on
  // showing an old number.
  RewardPanel::ShowRewards({{RewardType::Coin, 5}, {RewardType::Unknown, 1}}, "Test", false, true);
  ExpectCountersInStep();
  RewardPanel::ShowRewards({}, "Test", false, true);
  Wait(0.2);
  EXPECT_FALSE(IsActive("@RewardPanel"));
  EXPECT_TRUE(CoinHud::Current->AutoUpdate);
}

TEST_F(RewardTest, EveryCoinFlightEndsWithTheCounterAtRest) {
  BootHome();
  // Even a flight of 0 coins must call back exactly once, since a caller waiting for it would
  // otherwise never go on.
  for (const int coins : {0, 1, 3, 50}) {
    SCOPED_TRACE(coins);
    CoinHud::TrySetAutoUpdate(false);
    Managers::Inventory->Add("coin", coins);
    int landed = 0;
    const auto flight = ClaimCoinAnim::GetCoin(coins, {0, 0}, [&] { ++landed; });
    Until([&] { return !flight; });
    EXPECT_EQ(landed, 1);
    EXPECT_THAT(Scene::FindAll<FlyCoin>(), IsEmpty());
    ExpectCountersInStep();
    EXPECT_EQ(CoinHud::Current->Find("Bg")->Scale, engine::Vec3(1));
  }
}

TEST_F(RewardTest, ANewCountReplacesTheRunningOneAndEndsExactly) {
  BootHome();
  bool firstEnded = false;
  StarHud::Current->IncreaseTo(100, 1, [&] { firstEnded = true; });
  Wait(0.5);
  // The amount lies above 2^24 = 16,777,216, past which a float cannot hold each whole number, so
  // a count that ended on a rounded float could miss the total.
  Managers::Inventory->Add("star", 20'000'001);
  Wait(1);
  EXPECT_FALSE(firstEnded);
  EXPECT_EQ(StarHud::Current->CurrentNumber(), Amount("star"));
}

TEST_F(RewardTest, TheTopBarSlidesOutAndIn) {
  BootHome();
  Hud::FadeOut();
  Until([] { return !Hud::Current; });
  const auto opening = Hud::FadeIn(Canvas());
  Until([&] { return !opening.IsRunning(); });
  EXPECT_NEAR(Hud::Current->Object()->AnchoredPosition.y, 0, 0.01);
  ExpectCountersInStep();
}

TEST(RewardLines, OnlyTheSurplusOverNineIsMerged) {
  // Eleven lines are two too many, so two later coin lines join the first, 10 + 10 + 10 = 30, and
  // the Clock stays second.
  std::vector<RewardItem> lines(11, {RewardType::Coin, 10});
  lines[1].Type = RewardType::Clock;
  const auto merged = RewardPanel::SetRewardItemsMax9(lines);
  ASSERT_EQ(merged.size(), 9);
  EXPECT_EQ(merged[0], RewardItem(RewardType::Coin, 30));
  EXPECT_EQ(merged[1], lines[1]);
}

}  // namespace
