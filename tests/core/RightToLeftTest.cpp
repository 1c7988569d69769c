/*
 * Opens screens in English, Arabic and Hebrew and compares where things stand in a row. Each case
 * names a screen, the element that a reader meets first and the one met last, and MiddleX gives
 * their places on the screen.
 */
#include "drive/Target.h"
#include "engine/ui/Canvas.h"
#include "tests/support/GameTest.h"

namespace {

/// In Arabic and Hebrew a row starts at the right, and a bar fills from there. In English both start at the left.
class RightToLeftTest : public GameTest, public testing::WithParamInterface<const char*> {
 protected:
  static float MiddleX(std::string_view target) {
    const engine::Rect rect = engine::Canvas::ScreenRect(*drive::RequireTarget(target));
    return rect.X + rect.Width / 2;
  }
};

TEST_P(RightToLeftTest, RowsCardsAndBarsStartOnTheReadersSide) {
  // The language is chosen before the first command is sent to the game.
  Options().Language = GetParam();
  const bool fromTheRight = std::string_view(GetParam()) != "en";
  struct Row {
    const char *Screen, *First, *Last;
  };
  for (const Row& row :
       {Row{"ShopDialog", "CoinItem/Picture", "CoinItem/BuyBtn"},
        Row{"ShopDialog", "GiantBundleItem/Picture", "GiantBundleItem/BuyBtn"},
        Row{"ShopDialog", "Coins/Bg/Icon", "Coins/Bg/Text"},
        Row{"MyTeamContent", "TeamMsgRequestCell[0]/Bg/Heart", "TeamMsgRequestCell[0]/Bg/HelpButton"},
        Row{"TeamRankContent", "SelfTeamRankCell/Bg/Rank", "SelfTeamRankCell/Bg/ScoreNumber"},
        Row{"TeamInfoDialogContent", "TeamMemberCell[0]/Bg/Avatar", "TeamMemberCell[0]/Bg/LevelsNumber"},
        Row{"NoTeamContent", "TabBg/JoinButton", "TabBg/CreateButton"}}) {
    Do(std::string("open ") + row.Screen);
    // The first element must lie further right in Arabic and Hebrew, and must not in English.
    EXPECT_EQ(MiddleX(row.First) > MiddleX(row.Last), fromTheRight) << row.Screen << ": " << row.First;
  }
  Do("open MyTeamContent");
  // Positions do not show which way a bar fills, so its half turn about the y axis is checked
  // instead.
  EXPECT_EQ(drive::RequireTarget("TeamMsgRequestCell[0]/Bg/Progress/Fill")->Rotation.y, fromTheRight ? 180 : 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, RightToLeftTest, testing::Values("en", "ar", "he"));

}  // namespace
