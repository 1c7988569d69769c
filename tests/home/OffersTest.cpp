// The holiday offers, and the invitation to share.

#include <gmock/gmock.h>

#include "engine/input/Keyboard.h"
#include "home/events/holiday/HomeEventChristmas.h"
#include "tests/home/HomeTest.h"

namespace {

// Midnight at the start of the day, so the end of a window is At of the day after its last.
int64_t At(int year, int month, int day) { return TimeUtils::DateTimeToUnixTime({year, month, day}); }

TEST_F(HomeTest, AHolidayWindowIncludesItsLastDayAndMayCrossTheNewYear) {
  // The zone is set and the driver started before the table is built, because the table already
  // calls At.
  Options().Zone = "America/New_York";
  Driver();
  const struct {
    const char* Text;
    int64_t Now;
    std::optional<int64_t> End;
  } cases[] = {
      {"11/16-11/28", At(2026, 11, 16) - 1, std::nullopt},
      {"11/16 - 11/28", At(2026, 11, 16), At(2026, 11, 29)},
      {"11/16-11/28-x", At(2026, 11, 29) - 1, At(2026, 11, 29)},
      {"11/16-11/28", At(2026, 11, 29), std::nullopt},
      {"12/14-1/3", At(2026, 12, 20), At(2027, 1, 4)},
      {"12/14-1/3", At(2026, 1, 2), At(2026, 1, 4)},
      {"12/14-1/3", At(2026, 1, 4), std::nullopt},
      {"12/14-12/31", At(2026, 12, 31), At(2027, 1, 1)},
  };
  // One second before the first midnight is outside, and one second before the closing midnight is
  // still inside. In a window across the new year, 2 January belongs to the one opened the
  // December before and ends on 4 January of the same year.
  for (const auto& [text, now, end] : cases) {
    const HolidayWindow window = HolidayWindow::Parse(text, 2026).value();
    EXPECT_EQ(window.Contains(now) ? std::optional(window.EndAfter(now)) : std::nullopt, end) << text << " at " << now;
  }
  // 29 February fails because 2026 has no such day. The others lack a part, leave the calendar, or
  // write a number with a sign or too many digits.
  for (const char* text : {"", "11/16", "11-16", "2/29-3/1", "13/1-13/2", "1/0-1/2", "1/1-1/002", "1/1-", "+1/1-1/2"}) {
    EXPECT_FALSE(HolidayWindow::Parse(text, 2026)) << text;
  }
}

TEST_F(HomeTest, AnOfferNeedsASecondDayAndItsLevel) {
  Options().Now = "2026-12-20T12:00:00";
  BootAt(3);
  // The date fits, but this is still the first login day.
  EXPECT_FALSE(HomeEventChristmas::IsShow());
  User().SetLoginDays(2);
  // After BootAt(3) the user's index is 2, so a first index of 2 opens the offer and 3 is one too
  // many. A value of -1 switches it off.
  for (const auto& [firstIndex, isOpen] : {std::pair(2, true), {3, false}, {-1, false}}) {
    Do("remote first_holiday_bundle " + std::to_string(firstIndex));
    EXPECT_EQ(HomeEventChristmas::IsShow(), isOpen) << firstIndex;
  }
}

TEST_F(HomeTest, AnOfferOpensByItselfOnceInTwoHoursAndLastsIntoTheNewYear) {
  Options().Now = "2026-12-31T23:00:00";
  Do("pref LoginDays 2");
  BootAt(5);
  Close("@ChristmasDialog");
  // 7000 seconds stay below the two hours of 7200, so the dialog keeps away. It is then 00:56 on 1
  // January, a little over 2 days and 23 hours before the window closes at the start of 4 January.
  Do("away 7000");
  Revisit();
  UntilPageTakesTaps();
  EXPECT_EQ(Text("HomeEventChristmas/Text"), "2d 23h");
  // Together with the 7000 seconds this reaches 7200, and the dialog is due again.
  Do("away 200");
  Revisit();
  Do("until @ChristmasDialog");
}

TEST_F(HomeTest, AnOfferThatEndsDuringTheTurnsDisturbsNoOtherEvent) {
  Options().Now = "2026-11-28T23:59:00";
  // The remote window makes the Christmas offer overlap the one that ends at midnight, and the
  // full star box queues a reward after both dialogs.
  Do("pref LoginDays 2\npref starBoxCurGet 2000\nremote christmas_bundle \"11/1-12/1\"");
  BootAt(60);
  Close("@BlackFridayDialog");
  Close("@ChristmasDialog");
  // The minute passes while the reward panel is open, so the offer ends in the middle of another
  // event's turn. The turns after it must still come.
  Do("until @RewardPanel\naway 60\ngone HomeEventBlackFriday 2");
  Collect();
  Close("@SharePanel");
  UntilPageTakesTaps();
  EXPECT_TRUE(IsActive("HomeEventChristmas"));
  EXPECT_THAT(Problems(), testing::IsEmpty());
}

TEST_F(HomeTest, TheInvitationPopsUpThreeTimesTwoDaysApart) {
  BootAt(50);
  UntilPageTakesTaps();
  EXPECT_FALSE(IsActive("HomeEventShare"));

  User().SetCurrentPuzzleIndex(50);
  // The hours add up from one step to the next: 47 is too early and 48 is due. The clock then goes
  // back by 99 and forward by 200, which is 101 hours after the second opening. The last step is
  // late enough, but three openings are the limit.
  for (const auto& [hoursAway, isDue] :
       {std::pair(0, true), {47, false}, {1, true}, {-99, false}, {200, true}, {99, false}}) {
    Do("away " + std::to_string(hoursAway * HOUR));
    Revisit();
    if (isDue) Close("@SharePanel");
    UntilPageTakesTaps();
  }
  EXPECT_EQ(User().ShowSharePanelCount(), 3);
}

TEST_F(HomeTest, SharingCopiesTheInvitationAndOnlyASuccessIsReported) {
  // With three openings on record the panel does not pop up by itself, so the tap below is what
  // opens it.
  Do("setting share_url \"https://example.org/z\"\npref ShowSharePanelCount 3");
  BootAt(60);
  UntilPageTakesTaps();
  Do("standin share cancel\ntap HomeEventShare\nwait 0.5\ntap ClaimBtn\nwait 0.5");
  EXPECT_EQ(Calls("native", "share").at(0).at("data").at("subject"), "Invite Friends");
  // The share call was made, but cancelling it must not count as a success.
  EXPECT_THAT(Calls("event", "Invite_success"), testing::IsEmpty());

  // The panel stayed open after the cancelled attempt, so its button can be pressed again.
  Do("standin share ask\ntap ClaimBtn\nuntil ShareNotice\ngone ShareNotice");
  EXPECT_THAT(engine::Keyboard::Clipboard(), testing::EndsWith("Zandorell! https://example.org/z"));
  EXPECT_THAT(Calls("event", "Invite_success"), testing::Not(testing::IsEmpty()));
}

}  // namespace
