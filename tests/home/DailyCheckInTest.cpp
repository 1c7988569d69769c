/*
 * Checks how daily logins are counted, stored and rewarded, first through DailyCheckInManager and
 * then through the panel and dialog of the running game. SwitchOn boots and opens the feature, and
 * ComeBack moves the clock on by whole days. ShowCollectRewards then pays what has become due,
 * with the delegate standing between the manager and the prompts. The stored preference text
 * serves as evidence of what survives.
 */
#include <gmock/gmock.h>

#include "home/daily_checkin/DailyCheckInManager.h"
#include "home/daily_checkin/ZovevOvaviZozurazIrudorar.h"
#include "platform/Preferences.h"
#include "platform/WallClock.h"
#include "tests/home/HomeTest.h"

namespace {

/// Answers at once, and remembers the login days on which boxes were claimed.
struct PromptDelegate : ZovevOvaviZozurazIrudorar {
  void ShowClaimDailyRewards(const std::vector<int>&, Callback done) override { done(); }
  void ShowClaimBoxReward(int, Callback done) override {
    BoxDays.push_back(DailyCheckInManager::Instance().LoginDays());
    done();
  }
  // Static because the manager owns the delegate, while the test reads the days without holding
  // the object.
  static inline std::vector<int> BoxDays;
};

class DailyCheckInTest : public HomeTest {
 protected:
  static DailyCheckInManager& CheckIn() { return DailyCheckInManager::Instance(); }
  static std::string Stored() { return platform::Prefs().GetString(DailyPrefKeys::DailyCheckInData); }

  /// Starts the game, and checks in on the first day.
  void SwitchOn(int level = 5) {
    BootAt(level);
    DailyCheckInManager::IsOpen = true;
    CheckIn().Delegate = std::make_unique<ZovevOvaviZozurazIrudorar>();
  }
  static void ComeBack(int days) {
    for (int day = 0; day < days; ++day) {
      platform::Clock().Advance(DAY);
      CheckIn().JudgeCrossDay();
      // The second call on the same day must change nothing, or every count in these tests would
      // come out too high.
      CheckIn().JudgeCrossDay();
    }
  }
};

TEST_F(DailyCheckInTest, SwitchedOffItCountsNothingEvenAtSignOut) {
  BootAt(5);
  // Signing out resets the user's data, which must not start a record while the feature is off.
  User().ResetAfterSignOut();
  EXPECT_FALSE(CheckIn().CheckAnyRewardCanClaim());
  EXPECT_EQ(CheckIn().LoginDays(), 0);
  EXPECT_EQ(Stored(), "");
}

TEST_F(DailyCheckInTest, StoresItsRecordAndForgetsAllOfItWhenCleared) {
  SwitchOn();
  const std::string firstDay = Stored();
  EXPECT_THAT(firstDay,
              testing::MatchesRegex(R"(\{"LoginDays":1,"LastRecordDay":[0-9]+,"EachDayClaimState":\[2,0,0,0,0,0,0\],)"
                                    R"("EachBoxClaimState":\[0,0,0,0,0\],"Interval":5,"Stage":0,)"
                                    R"("BoxStageStartDay":1,"IsTodayDialogShow":0\})"));
  // The panel is shown first so that the clearing has to undo this too: the record written
  // afterwards must equal the first one character by character.
  CheckIn().OnDailyCheckInPanelShow();
  CheckIn().ClearData();
  EXPECT_EQ(Stored(), "");
  CheckIn().JudgeCrossDay();
  EXPECT_EQ(Stored(), firstDay);
}

TEST(DailyPrefData, ARecordThatCannotBeUsedDoesNotParse) {
  // Each damage below replaces the first match in this text, so every part must occur in it. The
  // closing bracket makes the five zeros match the box list and not the seven days.
  const std::string whole = DailyPrefData{.LoginDays = 3, .Interval = 5}.ToJson();
  EXPECT_EQ(DailyPrefData::FromJson(whole).value().LoginDays, 3);
  const std::pair<std::string, std::string> damages[] = {{"EachDayClaimState", "Other"},
                                                         {"[0,0,0,0,0]", "[0,0]"},
                                                         {"[0,0,0,0,0]", "null"},
                                                         {R"("Interval":5)", R"("Interval":0)"},
                                                         {":3", ":-3"},
                                                         {"}", ""}};
  for (const auto& [part, damaged] : damages) {
    std::string text = whole;
    // The replacement changes text in place, so a failure prints the damaged record.
    EXPECT_FALSE(DailyPrefData::FromJson(text.replace(text.find(part), part.size(), damaged))) << text;
  }
}

TEST_F(DailyCheckInTest, BoxesComeCloserTogetherStageByStage) {
  SwitchOn();
  CheckIn().Delegate = std::make_unique<PromptDelegate>();
  for (int day = 1; day < 64; ++day) {
    ComeBack(1);
    // Collecting daily is needed for the count to go on, since it waits at the end of a week that
    // has not been claimed.
    CheckIn().ShowCollectRewards();
  }
  // Five boxes come 5 days apart up to day 25, five come 4 apart up to 45, and five come 3 apart
  // up to 60. The box on day 63 shows that the gap then stays at 3.
  EXPECT_THAT(PromptDelegate::BoxDays,
              testing::ElementsAre(5, 10, 15, 20, 25, 29, 33, 37, 41, 45, 48, 51, 54, 57, 60, 63));
}

TEST_F(DailyCheckInTest, AnIntervalOfZeroCountsAsFive) {
  // A stored record with this interval is rejected, but a remote value of zero falls back to the
  // default.
  Do("remote daily_checkin_interval \"0\"");
  SwitchOn();
  EXPECT_EQ(CheckIn().GetBoxLevelCondition(0), 5);
}

TEST_F(DailyCheckInTest, AWholeWeekWaitsAndIsGrantedOnceEvenOutsideTheHomeScene) {
  Do("sync coin 0");
  SwitchOn(1);
  const int hints = Stock("hint");
  ComeBack(9);
  // The first day and nine more would make ten, but the count stops at seven until the week is
  // collected.
  EXPECT_EQ(CheckIn().LoginDays(), 7);

  int done = 0;
  CheckIn().OnDailyEventDone.Add([&done] { ++done; });
  CheckIn().ShowCollectRewards();
  // The days and the box are paid in one go, and the event still fires only once.
  EXPECT_EQ(std::tuple(Stock("coin"), Stock("hint"), done), std::tuple(220 + 10, hints + 3, 1));
  EXPECT_EQ(Calls("event", "coin_get").at(0).at("data").at("way"), "Daily");
  EXPECT_FALSE(CheckIn().HasCollectReward());
  ComeBack(1);
  // The eighth day is the first of a new week, so the index starts again at zero.
  EXPECT_EQ(CheckIn().GetTodayIndex(), 0);
}

TEST_F(DailyCheckInTest, ThePanelStaysUntilDaysAndBoxHaveBeenCollected) {
  // DailyRewardCell5 pays nothing when tapped. The balance then tells the two later claims apart:
  // 40 after DailyRewardCell2 and 60 after NextBtn.
  Do("sync lv 5\nsync coin 0\nopen DailyRewardsPanel\ntap DailyRewardCell5\nwait 0.5");
  EXPECT_EQ(Stock("coin"), 0);
  Do("tap DailyRewardCell2\nwait 3");
  EXPECT_EQ(Stock("coin"), 40);
  Do("tap NextBtn");
  Until([] { return Stock("coin") == 60; });
  Collect();
  Do("wait 0.1\ntap CloseButton\ngone @DailyRewardsPanel");
  EXPECT_THAT(Problems(), testing::IsEmpty());
}

TEST_F(DailyCheckInTest, TheDialogClosesAsItsClaimStartsAndThenCountsDown) {
  Do("sync lv 5\nsync coin 0\nopen DailyRewardsDialog\ntap ClaimBtn\ngone @DailyRewardsDialog 1\nwait 3\ntap NextBtn");
  Until([] { return Stock("coin") == 60; });
  Collect();
  Do("open Home/DailyCheckIn/Prefabs/DailyRewardsDialog\naway 3600\nwait 1");
  // The hour away and the seconds already played come off a countdown that began near twelve
  // hours, and the started minute is dropped.
  EXPECT_EQ(Text("NextTimeTip/Time"), "10h 59m");
  EXPECT_THAT(Problems(), testing::IsEmpty());
}

}  // namespace
