/*
 * Checks the daily streak event: when its window is open, how wins lead to chests, and how its two
 * panels take their turns on the home page. SetClock moves the time within and across days.
 * Entering a level and finishing it are separate steps, because the event looks at the time of
 * both. The outcome of the last finish stays in RecordLastRewardParams, where the tests read it.
 */
#include <gmock/gmock.h>

#include "core/utils/Utils.h"
#include "home/events/streak/HomeEventStreak.h"
#include "home/events/streak/StreakPanel.h"
#include "level/GameController.h"
#include "platform/WallClock.h"
#include "tests/home/HomeTest.h"

namespace {

class StreakTest : public HomeTest {
 protected:
  // Midnight UTC, so the hours passed to SetClock are hours of the day.
  static constexpr int64_t MARCH_2 = 1772409600;

  /// In seconds from the start of the first day.
  static void SetClock(int64_t seconds) { platform::Clock().Freeze(MARCH_2 + seconds); }

  // Uses up the share invitation's three openings, so its panel cannot take a turn between those
  // of the streak.
  void SetUp() override { Do("pref ShowSharePanelCount 3"); }

  void EnterLevel() {
    ZezozUdozuDivovar::EnterGameScene();
    Do("until @GameController\nready");
  }
};

TEST_F(StreakTest, IsOpenStrictlyBetweenFourAndElevenFromItsLevelOn) {
  BootAt(80);
  SetClock(18 * HOUR);
  // The hour is right, but the user's index is still 79 after BootAt(80).
  EXPECT_FALSE(HomeEventStreak::IsShow());
  EXPECT_EQ(User().StreakUnlockTime(), 0);

  User().SetCurrentPuzzleIndex(80);
  // Both ends are excluded: 16:00 and 23:00 sharp are closed, one second inside is open. At 23:30
  // the countdown runs to 16:00 the next day, which is 16 and a half hours.
  const std::tuple<int, bool, const char*> cases[] = {
      {10 * HOUR, false, "06:00:00"}, {16 * HOUR, false, "00:00:00"}, {16 * HOUR + 1, true, "00:00"},
      {23 * HOUR - 1, true, "00:00"}, {23 * HOUR, false, "00:00"},    {23 * HOUR + 1800, false, "16:30:00"}};
  for (const auto& [time, isOpen, untilStart] : cases) {
    SetClock(time);
    EXPECT_EQ(HomeEventStreak::IsOpen(), isOpen) << time;
    EXPECT_EQ(HomeEventStreak::GetStartCountDown(), untilStart) << time;
  }

  SetClock(18 * HOUR);
  // The window is open at this hour, so only the level setting can be what closes the event.
  Do("remote streak_open_level -1");
  EXPECT_EQ(HomeEventStreak::GetStreakState(), -1);
}

TEST_F(StreakTest, CountsWinsTowardsFourChestsAndStartsOverTheNextEvening) {
  BootAt(90);
  SetClock(17 * HOUR);
  // The level is entered after the clock is set, because one begun before the window would not
  // count.
  EnterLevel();
  std::vector<StreakRewardParams> chests;
  for (int win = 0; win < 32; ++win) {
    HomeEventStreak::OnFinishLevel();
    if (HomeEventStreak::RecordLastRewardParams->IsChestWon())
      chests.push_back(*HomeEventStreak::RecordLastRewardParams);
  }
  // The chests come at 4, 10, 18 and 30 wins in total. The two wins after the last chest leave an
  // empty record.
  EXPECT_EQ(chests, (std::vector<StreakRewardParams>{{0, 4, 4}, {1, 10, 10}, {2, 18, 18}, {3, 30, 30}}));
  EXPECT_EQ(HomeEventStreak::RecordLastRewardParams, StreakRewardParams());

  // One in the morning is outside the window: a win records nothing, but the old progress stays
  // until the next evening begins.
  SetClock(DAY + HOUR);
  HomeEventStreak::OnFinishLevel();
  EXPECT_EQ(HomeEventStreak::RecordLastRewardParams, std::nullopt);
  EXPECT_EQ(User().StreakProgress(), 30);

  SetClock(DAY + 17 * HOUR);
  // Asking for the state is what starts the new evening, so the index is read after it.
  EXPECT_EQ(HomeEventStreak::GetStreakState(), 0);
  EXPECT_EQ(User().StreakProgressIndex(), 0);
}

TEST_F(StreakTest, ALevelStartedBeforeTheWindowDoesNotCount) {
  BootAt(90);
  EnterLevel();
  SetClock(17 * HOUR);
  HomeEventStreak::OnFinishLevel();
  // The win leaves the first chest at 0 of 4.
  EXPECT_EQ(HomeEventStreak::RecordLastRewardParams, (StreakRewardParams{0, 0, 4}));
}

TEST_F(StreakTest, AChestWonJustBeforeElevenIsStillPaid) {
  Do("standin ads fill\nremote streak_open_level 1");
  BootAt(12);
  SetClock(22 * HOUR);
  // The evening is begun before the three wins are written, so that they belong to it and the next
  // win completes the chest.
  HomeEventStreak::UpdateStreakState();
  User().SetStreakProgress(3);
  EnterLevel();
  const int hints = Stock("hint");
  Do("autoplay");
  Until([] { return User().StreakProgress() == 4; });
  // The win is counted by now but the chest has not been handed over, and the window closes in
  // between.
  SetClock(23 * HOUR + 1);
  for (int second = 0; second < 20; ++second) {
    // The button shows up at an unknown moment, so the tap is tried once a second.
    Try("tap TapToContinue");
    Wait(1);
  }
  EXPECT_EQ(Stock("hint"), hints + 1);
}

TEST_F(StreakTest, AfterALevelContinueGoesOnEvenOnceTheWindowHasClosed) {
  BootAt(90);
  EnterLevel();
  const auto level = GameController::Current;
  StreakPanel::Show(Utils::GetCurrentUiCanvas(), true);
  Do("wait 0.5\ntap @StreakPanel/PopupCommon/BtnBase");
  // The handle turns empty when its level is destroyed. Checking Current alone would accept the
  // old level.
  Until([&] { return !level && GameController::Current; });
}

TEST_F(StreakTest, TheWindowOpeningUnderTheComingSoonPanelEndsItsTurn) {
  BootAt(90);
  Do("until StreakComingPanel");
  SetClock(16 * HOUR + 1);
  // The panel has to close by itself and pass the turn on, or the mask would stay over the page.
  Do("gone StreakComingPanel 2\ngone ClickMask 1");
  EXPECT_FALSE(IsActive("@StreakPanel"));
  // From one second past 16:00 to 23:00 is 06:59:59, and the last digit is left open for the time
  // spent waiting.
  EXPECT_THAT(Text("HomeEventStreak/Text"), testing::StartsWith("06:59:5"));
}

TEST_F(StreakTest, EachPanelOpensByItselfOnceADay) {
  BootAt(90);
  Close("StreakComingPanel");
  UntilPageTakesTaps();
  SetClock(16 * HOUR + 1);
  Do("until @StreakPanel 2\nwait 0.5");
  EXPECT_EQ(Calls("event", "Treasure_start_show").at(0).at("data").at("lv"), 90);

  // The window closes while its panel is open. The tap must lead nowhere, and the coming soon
  // panel has already had its opening for this day.
  SetClock(23 * HOUR);
  Do("wait 1.1\ntap BtnBase\nwait 2");
  EXPECT_EQ(Text("HomeEventStreak/Text"), "Soon");
  EXPECT_FALSE(IsActive("StreakComingPanel"));
  Close("@StreakPanel");

  // A visit on the same day opens nothing. After midnight the coming soon panel is due again.
  Revisit();
  UntilPageTakesTaps();
  SetClock(DAY + HOUR);
  Revisit();
  Do("until StreakComingPanel");
  EXPECT_THAT(Problems(), testing::IsEmpty());
}

}  // namespace
