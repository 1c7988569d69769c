/*
 * Exercises the stock of lives: five at most, one back every 900 seconds, with spare ones kept in
 * a bank stored as JSON. The tests spend lives, move the wall clock with Away, and then compare
 * the count, the countdown and the stored text. Away jumps the clock while the game is in the
 * background, whereas Wait lets the running game pass the time.
 */
#include "core/utils/TimeUtils.h"
#include "economy/lives/dialogs/MoreHeartDialog.h"
#include "tests/economy/EconomyTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LivesTest : public EconomyTest {
 protected:
  // A failed assertion leaves only this helper, not the test that called it.
  void Spend(int lives) {
    for (int i = 0; i < lives; ++i) ASSERT_TRUE(Hearts().UseHeart());
  }
  void Away(int64_t seconds) { Do("away " + std::to_string(seconds)); }
  static std::string StoredBank() { return platform::Prefs().GetString("freeHearts"); }
};

TEST_F(LivesTest, LivesComeBackOneAPeriodFromTheFirstThatWasSpent) {
  BootHome();
  Away(5000);
  EXPECT_EQ(Hearts().GetRecoverTime(), -1);
  Spend(2);
  EXPECT_EQ(Hearts().GetRecoverTime(), 900);
  Away(100);
  // Spending more does not restart the countdown, which still has 800 seconds to go.
  Spend(3);
  EXPECT_FALSE(Hearts().UseHeart());
  EXPECT_FALSE(Hearts().IsHeartEnough());

  // By now 2000 seconds have passed since the first life went. Two full periods take 1800 and
  // return two lives, and the other 200 leave 700 on the countdown.
  Away(1900);
  EXPECT_EQ(Hearts().StoredHeartCount(), 2) << "coming back credits without being asked";
  EXPECT_NEAR(Hearts().GetRecoverTime(), 700, 1);
  Away(36000);
  EXPECT_TRUE(Hearts().IsHeartFull());
}

class RestartTest : public LivesTest, public testing::WithParamInterface<const char*> {};

// From 2038 on the stored times, 32 bits wide, read as negative numbers.
INSTANTIATE_TEST_SUITE_P(Dates, RestartTest, testing::Values("2026-03-02T12:00:00", "2040-06-01T12:00:00"));

TEST_P(RestartTest, TheCountdownGoesOnAcrossARestart) {
  Options().Now = GetParam();
  EarlierRun([&] {
    BootHome();
    Spend(3);
    Away(850);
  });
  BootHome();
  EXPECT_EQ(Hearts().GetHeartCount(), 2);
  // Of the 900 seconds 850 have gone, so about 50 remain. The tolerance covers the time that
  // booting takes.
  EXPECT_NEAR(Hearts().GetRecoverTime(), 50, 5) << "the countdown started again";
  Wait(50);
  EXPECT_EQ(Text("HeartHud/Bg/Text"), "3");
}

TEST_F(LivesTest, AWrongClockNeitherTakesLivesNorStopsTheTimer) {
  BootHome();
  Spend(2);
  // The clock is now earlier than the moment the lives were spent. The count stays at three and
  // the countdown begins again at a full 900.
  Away(-2000);
  EXPECT_EQ(Hearts().GetHeartCount(), 3);
  EXPECT_EQ(Hearts().GetRecoverTime(), 900);
  Away(900);
  EXPECT_EQ(Hearts().GetHeartCount(), 4);

  constexpr int64_t BEYOND_2038 = int64_t{20} * 365 * TimeUtils::SECONDS_PER_DAY;
  // Twenty years refill everything, so spending one life leaves four. Setting the clock back by as
  // much puts the start of the countdown far in the future, and one ordinary period must still
  // bring the last life.
  Away(BEYOND_2038);
  EXPECT_FALSE(Hearts().IsInfinite());
  Spend(1);
  EXPECT_EQ(Hearts().GetHeartCount(), 4);
  EXPECT_EQ(Hearts().GetRecoverTime(), 900);
  Away(-BEYOND_2038);
  Away(900);
  EXPECT_TRUE(Hearts().IsHeartFull());
}

TEST_F(LivesTest, UnlimitedPeriodsAddUpAndSpendNothing) {
  BootHome();
  Spend(5);
  Hearts().AddInfinite(300);
  Hearts().AddInfinite(300);
  EXPECT_EQ(Hearts().InfiniteLeftTime(), 600);
  EXPECT_TRUE(Hearts().IsHeartEnough());
  EXPECT_TRUE(Hearts().UseHeart());
  Wait(1.1);
  EXPECT_TRUE(IsActive("HeartHud/Bg/InfiniteIcon"));

  // 700 seconds outlast the 600 of unlimited play but fall short of a 900-second period, so there
  // is still no life to use.
  Away(700);
  Wait(1.1);
  EXPECT_FALSE(IsActive("HeartHud/Bg/InfiniteIcon"));
  EXPECT_FALSE(Hearts().UseHeart());
  Hearts().AddInfinite(60);
  // After a lapse the new period counts from now and is not reduced by the 100 seconds already
  // overrun.
  EXPECT_EQ(Hearts().InfiniteLeftTime(), 60);
}

TEST_F(LivesTest, FreeLivesFillTheCountAndThenTheBank) {
  BootHome();
  Spend(1);
  // One life fills the gap from four to five and the other goes to the bank. The team's two then
  // find the count full and are both banked.
  Hearts().AddFreeHeart(FreeHeartType::Free, std::nullopt, 2);
  Hearts().AddFreeHeart(FreeHeartType::Team, "Ada", 2);
  EXPECT_EQ(Hearts().GetHeartCount(), 5);
  EXPECT_EQ(StoredBank(),
            R"([{"Type":0,"SourceName":null},{"Type":4,"SourceName":"Ada"},{"Type":4,"SourceName":"Ada"}])");
  EXPECT_FALSE(Hearts().UseFreeHeart(0)) << "full";

  Spend(2);
  // The bank holds three lives, at 0 to 2, so index 3 is refused.
  EXPECT_FALSE(Hearts().UseFreeHeart(3));
  // Two lives are missing, and they are taken from the front of the bank, which leaves the last of
  // the team's.
  Hearts().FillFullHeart(FillHeartWay::FreeHeart);
  EXPECT_EQ(Hearts().GetHeartCount(), 5);
  EXPECT_EQ(StoredBank(), R"([{"Type":4,"SourceName":"Ada"}])");

  Managers::Inventory->Add("heart", 1);
  EXPECT_FALSE(Hearts().IsHeartFull());
  EXPECT_TRUE(Hearts().UseFreeHeart(0));
  EXPECT_EQ(Hearts().GetHeartCount(), 7);
}

TEST_F(LivesTest, TheOlderBankIsTakenOver) {
  // The older form is a bare list of types. Each becomes an entry without a source name.
  Do(R"(sync freeheart "[0,3]")");
  BootHome();
  EXPECT_EQ(StoredBank(), R"([{"Type":0,"SourceName":null},{"Type":3,"SourceName":null}])");
  EXPECT_EQ(Text("HeartHud/Banked/Count"), "2");
}

TEST_F(LivesTest, AnUnreadableBankStartsAnew) {
  Do(R"(pref freeHearts "[{\"Type\":")");
  BootHome();
  EXPECT_TRUE(Hearts().IsStarted());
  EXPECT_EQ(StoredBank(), "[]");
  EXPECT_THAT(Problems(), ElementsAre(HasSubstr("heart bank")));
}

TEST_F(LivesTest, ARefillCostsNothingOnceTheLivesAreBack) {
  Do("sync coin 500");
  BootHome();
  Spend(1);
  // The dialog opens with one life missing, and that life returns while the game is away. The tap
  // then costs no coins, though it is still logged.
  Do("tap HeartHud\nuntil RefillButton\nwait 0.5\naway 900\ntap RefillButton\ngone @MoreHeartDialog");
  EXPECT_EQ(Amount("coin"), 500);
  EXPECT_EQ(Calls("event", "More_heart_dialog_coin").size(), 1);
}

TEST_F(LivesTest, ABoosterScreenTakesItsLivesStraightFromTheBank) {
  Do(R"(pref freeHearts [{"Type":1,"SourceName":null}])");
  BootHome();
  Spend(2);
  MoreHeartDialogContent::Show(Canvas(), JumpHeartDialogSourceScene::HomeBoosterIn);
  Wait(0.6);
  // The result is fetched while the dialog exists, since the tap below makes it go away. It can be
  // read directly afterwards because it is complete by then.
  const auto result = Topmost<MoreHeartDialogContent>()->GetResult();
  Do("tap ExtraBtn\ngone @MoreHeartDialogContent");
  EXPECT_EQ(result.await_resume(), MoreHeartDialogContent::RESULT_ENTER_GAME);
  EXPECT_EQ(Hearts().GetHeartCount(), 4);
  EXPECT_THAT(Hearts().GetFreeHearts(), IsEmpty());
}

}  // namespace
