/*
 * Checks what the home page shows on arrival, how its columns and play button react to events and
 * panels, and that it recovers when a template is missing. Progress is set before the boot, or
 * changed later and picked up by Revisit. ClickMask covers the page while its opening events take
 * their turns, so its disappearance marks the moment when the page is settled.
 */
#include <gmock/gmock.h>

#include "Tovu/motion/BreathAnim.h"
#include "core/assets/ResourceUtils.h"
#include "engine/text/Text.h"
#include "home/HomePage.h"
#include "tests/home/HomeTest.h"

namespace {

using testing::HasSubstr;

bool IsBreathing() { return HomePage::Current()->PlayBtn()->Get<BreathAnim>()->IsPlaying(); }

TEST_F(HomeTest, TheBadgeTurnsFromThePreviousLevelToTheNext) {
  // The steps of BootAt are spelled out here because the badge must be read before it turns. With
  // 13 levels finished it first shows 13 and then 14.
  Do("sync lv 13\nstart\nuntil @HomePage");
  Wait(0.1);
  // The text is looked up on each call, as it changes between the two checks. Each digit is a
  // sprite tag of its own.
  const auto digits = [] { return drive::RequireTarget("@HomeLevel")->Get<engine::Text>()->Content; };
  EXPECT_EQ(digits(), R"(<sprite="HomeLevelFont" name="1"><sprite="HomeLevelFont" name="3">)");
  EXPECT_EQ(Text("Level/Ribbon/Text"), "Normal");
  EXPECT_EQ(Managers::HomeEnterType, EnterType::FirstEnter);

  UntilPageTakesTaps();
  EXPECT_THAT(digits(), HasSubstr(R"(name="4")"));
  EXPECT_EQ(Text("Level/Ribbon/Text"), "Hard");
}

TEST_F(HomeTest, TheColumnsTakeThePlaceOfAClosedGoldenBar) {
  BootAt(2);
  UntilPageTakesTaps();
  EXPECT_FALSE(IsActive("HomeEventCollection"));
  const float raised = drive::RequireTarget("HomeEventSpin")->Position().y;

  // This changes only the data; the page shows the bar after it has been entered again.
  User().SetCurrentPuzzleIndex(20);
  Revisit();
  UntilPageTakesTaps();
  EXPECT_TRUE(IsActive("HomeEventCollection"));
  // The open bar takes 150 units, which pushes the wheel's entry down by that much.
  EXPECT_NEAR(drive::RequireTarget("HomeEventSpin")->Position().y, raised - 150, 0.1);
  EXPECT_EQ(Managers::HomeEnterType, EnterType::Other);
}

TEST_F(HomeTest, ThePlayButtonHoldsItsBreathUnderAPanel) {
  BootAt(5);
  UntilPageTakesTaps();
  EXPECT_TRUE(IsBreathing());
  Do("tap HomeEventStarBox\nuntil @StarBoxPanel\nwait 0.3");
  EXPECT_FALSE(IsBreathing());
  Close("@StarBoxPanel");
  EXPECT_TRUE(IsBreathing());
}

/// A day on which the golden bar, the star box, the wheel, sharing, the streak and Christmas are all due.
class LostTemplateTest : public HomeTest, public testing::WithParamInterface<const char*> {};

TEST_P(LostTemplateTest, NeverLeavesThePageMasked) {
  // The content folder has to be chosen before the first command starts the game.
  LoseTemplate(GetParam());
  Options().Now = "2026-12-20T17:00:00";
  Do("pref LoginDays 3\npref goldenGameGet 30\npref starBoxGameGet 2000\npref SpinGameGet 20");
  BootAt(90);
  // The loop presses whatever button happens to be up, since the missing template decides which
  // panels appear. Ninety seconds is the limit for the mask to go.
  for (int second = 0; second < 90 && IsActive("ClickMask"); ++second) {
    for (const char* button : {"NextBtn", "Btn_spin", "CloseBtn"}) Try(std::string("tap ") + button);
    Wait(1);
  }
  EXPECT_FALSE(IsActive("ClickMask"));
  EXPECT_FALSE(IsActive("@Panel"));
  // The loss must be reported under the template's key, not passed over in silence.
  EXPECT_THAT(Problems(), testing::Contains(HasSubstr(GetParam())));
  // A panel that could not be shown must not use up one of its openings. The std::string makes
  // this a comparison of text and not of pointers.
  EXPECT_EQ(User().ShowSharePanelCount(), GetParam() == std::string(ResourceUtils::SHARE_PANEL) ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Home, LostTemplateTest,
                         testing::Values(ResourceUtils::CHRISTMAS_GIFT_DIALOG, ResourceUtils::REWARD_PANEL,
                                         ResourceUtils::REWARD_CELL, ResourceUtils::STAR_BOX_SKELETON,
                                         ResourceUtils::HOME_SPIN_PANEL, ResourceUtils::SPIN_SKELETON,
                                         ResourceUtils::SHARE_PANEL, ResourceUtils::STREAK_PANEL),
                         [](const auto& info) { return std::filesystem::path(info.param).filename().string(); });

}  // namespace
