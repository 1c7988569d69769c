/*
 * Opens the social screens and checks which rows, texts and pictures appear. Data comes from
 * `Samples`, `Serve` or real calls to the managers; `Do` then works the screen by script, and the
 * checks read it through `Text`, `Shows` and `Topmost`. Some tests delay an answer or overlap
 * updates, to see that the screen still ends in one consistent state.
 */
#include "SocialTest.h"
#include "Tovu/images/UrlImage.h"
#include "backend/data/InventoryManager.h"
#include "drive/social/SocialHost.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/ScrollView.h"
#include "social/profile/Avatar.h"
#include "social/rank/UserRankCell.h"
#include "social/team/page/MyTeamContent.h"
#include "social/team/page/TeamNode.h"

namespace {

using engine::Scene;

class SocialScreenTest : public SocialTest {
 protected:
  void TearDown() override { EXPECT_EQ(Problems(), std::vector<std::string>()); }

  // Looks for the exact text on a label anywhere in the scene, so a shortened or altered name does
  // not match.
  bool Shows(const std::string& text) {
    return std::ranges::any_of(Scene::FindAll<engine::Text>(),
                               [&](const auto& label) { return label->Shown() == text; });
  }
};

TEST_F(SocialScreenTest, ALongBoardRecyclesItsRowsAndPinsThePlayerUntilTheirRowShows) {
  Do("open UserRankContent");
  // The player ranks 42nd; this pinned row stays until scrolling brings their own row into view,
  // which ends the loop below.
  EXPECT_EQ(Text("SelfUserRankCell/Bg/Rank/Text"), "42");
  while (IsActive("SelfUserRankCell")) Do("wheel UserRankContent/ScrollView -2\nwait 0.3");
  EXPECT_TRUE(Shows("42"));

  // Position {0, 0} is the end of the list, where row 200 shows; fewer than 14 children for 200
  // rows mean that rows are reused.
  Topmost<engine::ScrollView>()->SetNormalizedPosition({0, 0});
  Wait(0.1);
  EXPECT_TRUE(Shows("200"));
  EXPECT_LT(Topmost<engine::ScrollView>()->Content->ChildCount(), 14);

  // An empty answer leaves the rows, and the list behind them.
  Do(R"(serve GET ranking/top 200 {"top":[]}
        away 61
        tap TabBg/PlayerButton
        wait 0.5
        wheel UserRankContent/ScrollView 20
        wait 1)");
  EXPECT_GT(Scene::FindAll<Tovu::Rank::UserRankCell>().size(), 5u);
}

TEST_F(SocialScreenTest, ATeamThatHasGoneMeanwhileOpensNoDialog) {
  Await(Teams().CreateTeam("Jam", "logos/1.png", 0));
  Do("open SocialHub\nuntil TeamInfoButton\nwait 1");
  // A payload without a team is a valid answer that there is none, unlike an unreadable one, which
  // leaves the team in place.
  Do(R"(serve GET member/team 200 {"payload":{}})");
  Await(Teams().FetchTeamInfo());
  ASSERT_FALSE(Teams().GetMyTeam());
  Do("try tap TeamInfoButton\nwait 1");
  EXPECT_FALSE(IsActive("@TeamInfoDialogContent"));
}

TEST_F(SocialScreenTest, NamesAreDrawnAsTheyAreAndStayInTheirBoxes) {
  const std::string tagged = "<color=#f00>{0}</color>";
  Json members, logs, requests;
  // Markup with a `{0}` placeholder, a very wide name and a right-to-left one: neither the tags
  // nor the placeholder may be interpreted.
  for (const std::string& name : {tagged, std::string(96, 'W'), std::string("مرحبا بالعالم من متجر الرفوف الكبير")}) {
    Json member = Samples::Member(static_cast<int>(members.size()) + 1);
    member["name"] = name;
    members.push_back(member);
    logs.emplace_back(Samples::LogLine(1, 1))["content"]["name"] = name;
    requests.emplace_back(Samples::LifeRequest(1, {}))["operator"] = member;
  }
  Samples::TakeRole(Driver(), "member");
  Teams().GetMyTeam()->Name = "<b>" + std::string(60, 'M');
  Serve("message", {{"messages", logs}});
  Serve("/requests", {{"requests", requests}});
  Serve("/members", {{"members", members}});
  Do("open TeamNode");
  EXPECT_TRUE(Shows(tagged));
  // U+2068 and U+2069 isolate the name, so that a right-to-left one cannot reorder the sentence
  // around it.
  EXPECT_TRUE(Shows("\u2068" + tagged + "\u2069 joined the team"));
  Do("tap TeamInfoButton\nwait 1");
  EXPECT_EQ(Text("TeamMemberCell[0]/Bg/Name"), tagged);
  EXPECT_EQ(Text("Team/TeamName"), Teams().GetMyTeam()->Name);
}

TEST_F(SocialScreenTest, OverlappingUpdatesMakeOneContent) {
  Do("open TeamNode");
  Samples::TakeRole(Driver(), "member");
  const auto page = Topmost<Tovu::Team::TeamNode>();
  // The second update starts without waiting for the first; if both added their content, the page
  // would hold two.
  page->UpdateContent();
  page->UpdateContent();
  Wait(0.5);
  EXPECT_EQ(page->Object()->GetAllInChildren<Tovu::Team::MyTeamContent>(true).size(), 1u);
  EXPECT_FALSE(IsActive("@NoTeamContent"));
}

TEST_F(SocialScreenTest, TheBadgeWaitsForTheFetchUnderWay) {
  Serve("member/team", {{"team", Samples::Team(0)}});
  Do("delay member/team 3");
  // The fetch starts before the page opens and is answered after 3 seconds. Until then the badge
  // is red, so green shows that the page took in the late answer.
  Teams().FetchTeamInfo();
  Do("open TeamNode");
  EXPECT_EQ(Do("tree TeamNotify")["nodes"][0]["sprite"], "Social/NotifyRed.png");
  Wait(3);
  EXPECT_EQ(Do("tree TeamNotify")["nodes"][0]["sprite"], "Social/NotifyGreen.png");
}

TEST_F(SocialScreenTest, AHelpIsRewardedOnceThoughItsRowIsGone) {
  Do("open MyTeamContent\nserve POST request/help 200\ndelay request/help 2");
  const int coins = Managers::Inventory->Coin();
  Do("tap TeamMsgRequestCell[1]/Bg/HelpButton");
  // The help is answered after two seconds; by then the emptied feed has removed the row, and the
  // coins must still be paid, once.
  Serve("/requests", {{"requests", Json::array()}});
  Topmost<Tovu::Team::MyTeamContent>()->ReloadMsg(true, false);
  Do("gone @TeamMsgRequestCell 1\nuntil @TeamHelpCoinRewards\ngone @TeamHelpCoinRewards 1.2");
  EXPECT_EQ(Managers::Inventory->Coin(), coins + drive::SocialHost::COINS_FOR_A_HELP);
}

TEST_F(SocialScreenTest, OnlyThePlayersOwnPicturesFollowTheProfile) {
  Do("open TeamInfoDialogContent");
  const auto avatars = Scene::FindAll<Tovu::Profile::Avatar>();
  Await(Managers::Account->UpdateUser("Ada", drive::SocialHost::AvatarUrl(9)));
  // The first avatar is the player's own and takes the new picture; the second belongs to someone
  // else and keeps picture 1.
  EXPECT_EQ(avatars.at(0)->GetAvatar(), drive::SocialHost::AvatarUrl(9));
  EXPECT_EQ(avatars.at(1)->GetAvatar(), drive::SocialHost::AvatarUrl(1));
}

TEST_F(SocialScreenTest, EveryBuiltInPictureLoadsWithoutARequest) {
  Do("standin signin as Ada");
  Attempt(&AccountManager::SignInFacebook);
  for (const char* screen : {"open ProfileDialog", "open EditLogoDialogContent"}) {
    Do(screen);
    for (const auto& image : Scene::FindAll<Brisko::UrlImage>()) EXPECT_TRUE(image->Sprite) << image->Object()->Path();
  }
  EXPECT_EQ(Requests(".png"), 0u);
}

}  // namespace
