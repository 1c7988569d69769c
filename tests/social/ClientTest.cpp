/*
 * Tests the team and rank managers against a server whose answers are scripted, delayed or left as
 * they are. `Await` runs a call to its result, `Requests` counts what went out, and `away` lets
 * time pass, so that intervals can be tested to within seconds. Some tests start a slow read,
 * change the state under it and check that the late answer does no harm.
 */
#include "SocialTest.h"
#include "backend/data/InventoryManager.h"

namespace {

using ClientTest = SocialTest;

// Uses the plain `BackendTest` fixture, unlike the tests below: both managers stay null and no
// request touches their paths.
TEST_F(BackendTest, TheGameAloneAsksNothingAboutTeams) {
  Do("sync lv 30");
  Boot();
  SignInAs("Ada");
  EXPECT_FALSE(Managers::Team || Managers::Rank);
  for (const char* path : {"team", "ranking", "message"}) EXPECT_TRUE(Calls("http", path).empty()) << path;
}

TEST_F(ClientTest, ReadsAreReusedForTheirIntervalEvenWhenTheyFailed) {
  Do("serve GET team/search 500");
  EXPECT_FALSE(Await(Teams().GetTeamList(false)).IsFresh);
  // The failed read counts for the interval too: at 58 seconds nothing is asked, at 58 + 2 = 60
  // the second request goes out.
  Do("away 58");
  EXPECT_FALSE(Await(Teams().GetTeamList(false)).IsFresh);
  Do("away 2");
  EXPECT_TRUE(Await(Teams().GetTeamList(false)).IsFresh);
  EXPECT_EQ(Requests("team/search"), 2u);

  // Not awaited, so the next call finds this request under way and shares it.
  const auto first = Ranks().GetTeamsRanking(true);
  EXPECT_TRUE(Await(Ranks().GetTeamsRanking(true)).IsFresh);
  EXPECT_EQ(Requests("team/rankings"), 1u);
}

TEST_F(ClientTest, AnUnreadableAnswerChangesNothing) {
  Await(Teams().CreateTeam("A & B", "", 0));
  for (const char* garbage :
       {"<html>", "[]", "{}", R"({"payload":{"team":7}})", R"({"payload":{"team":{"id":-1}}})",
        R"({"payload":{"team":{"createdAt":"soon"}}})", R"({"payload":{"member":{"role":"x"}}})"}) {
    Do(std::string("serve GET member/team 200 ") + garbage);
    EXPECT_FALSE(Await(Teams().FetchTeamInfo())) << garbage;
    EXPECT_EQ(Teams().GetMyTeam()->Name, "A & B");
  }
  EXPECT_EQ(Await(Teams().SearchTeams("A & B")).Teams.size(), 1u);
  Do("serve GET user/ranking 200 <html>");
  EXPECT_EQ(Await(Ranks().GetMyRanking())->Rank, BaseRankManager::LAST_RANK);
}

TEST_F(ClientTest, AnAnswerThatIsNoObjectEmptiesNoList) {
  Await(Teams().CreateTeam("Jam", "", 0));
  Await(Teams().GetTeamMembers(Teams().GetMyTeam(), true));
  Await(Ranks().GetTeamsRanking(true));
  // An empty body, an array and a bare number are not an empty list: the one entry known before
  // must remain.
  for (const std::string garbage : {"", "[]", "7"}) {
    Do("serve GET /members 200 " + garbage);
    EXPECT_EQ(Await(Teams().GetTeamMembers(Teams().GetMyTeam(), true)).List.size(), 1u) << garbage;
    Do("serve GET team/rankings 200 " + garbage);
    EXPECT_EQ(Await(Ranks().GetTeamsRanking(true)).List.size(), 1u) << garbage;
  }
}

TEST_F(ClientTest, TheFeedIsInOrderOfTimeWithLogLinesFirst) {
  Samples::TakeRole(Driver(), "member");
  const auto at = [](Json entry, const char* date) {
    entry["createdAt"] = date;
    return entry;
  };
  // 10:00:00.25 at +01:00 is 09:00:00.25 UTC, so "m1" comes just before "m3" at 09:00:01; ignoring
  // the offset would swap them. The entry also lacks its content and must still be listed.
  Json bare = at(Samples::LifeRequest(1, {}), "2026-03-02T10:00:00.25+01:00");
  bare.erase("content");
  Serve("/requests", {{"requests", {bare, Samples::LifeRequest(2, {})}}});
  Serve("message", {{"messages", {at(Samples::LogLine(1, 3), "2026-03-02T09:00:01Z"), Samples::LogLine(2, 4)}}});
  std::string authors;
  for (const auto& message : Await(Teams().GetTeamMessages(false)).List) authors += message->Operator.Id;
  EXPECT_EQ(authors, "m4m2m1m3");
}

TEST_F(ClientTest, AReadDuringAClaimDoesNotGrantTheLivesAgain) {
  Samples::TakeRole(Driver(), "member");
  Managers::Inventory->Use(InventoryKeys::HEART, 4);
  Do("delay consume 2\nserve POST consume 200\nserve POST consume 200");
  for (int read = 0; read < 2; ++read) {
    Serve("/requests", {{"selfBank", {Samples::Member(1), Samples::Member(2)}}});
    // The second read is answered only after the claim.
    if (read == 1) Do("delay /requests 3");
    Await(Teams().GetTeamMessages(true));
  }
  Wait(1);
  // The 3 are the 5 hearts of the start, less 4 used, plus 2 granted once; a second grant would
  // make 5.
  EXPECT_EQ(Managers::Inventory->GetAmount(InventoryKeys::HEART), 3);
}

TEST_F(ClientTest, AskingAndHelpingKeepToTheirPeriods) {
  Await(Teams().CreateTeam("Solo", "", 0));
  EXPECT_EQ(Await(Teams().RequestLife()), TeamResultCode::Success);
  EXPECT_FALSE(Teams().CanHelpOther());
  // Asking opens again after 14,400 seconds, which is four hours; two seconds earlier it is
  // refused.
  Do("away 14398");
  EXPECT_EQ(Await(Teams().RequestLife()), TeamResultCode::RequestLifeFrequently);
  Do("away 2");
  EXPECT_EQ(Await(Teams().RequestLife()), TeamResultCode::Success);

  const auto help = [&] {
    Do("serve POST request/help 200");
    return Await(Teams().HelpRequest(std::make_shared<TeamLifeRequest>()));
  };
  for (int count = 0; count < 10; ++count) EXPECT_EQ(help(), TeamResultCode::Success);
  // Ten helps fill a round; after 3,600 seconds a new one starts, and its count is 1 rather than
  // 11.
  EXPECT_EQ(help(), TeamResultCode::HelpLifeFrequently);
  Do("away 3600");
  EXPECT_EQ(help(), TeamResultCode::Success);
  EXPECT_EQ(Teams().TeamLastRoundHelpsCount(), 1);
}

TEST_F(ClientTest, TheFeedAndTheRankGoWithTheirTeam) {
  Await(Teams().CreateTeam("First", "", 0));
  Await(Teams().RequestLife());
  EXPECT_EQ(Await(Ranks().GetMyTeamRank()), 1);
  Do("delay /requests 2");
  // This read belongs to the first team and is answered after the second exists; its life request
  // must not show up there.
  const auto lateRead = Teams().GetTeamMessages(true);

  Await(Teams().LeaveTeam());
  EXPECT_EQ(Await(Ranks().GetMyTeamRank()), BaseRankManager::NO_RANK);
  Await(Teams().CreateTeam("Second", "", 0));
  EXPECT_EQ(Await(Teams().GetTeamMessages(false)).List.size(), 1u);
  Await(lateRead);
  EXPECT_TRUE(Teams().GetTeamLifeRequests().empty());
  EXPECT_EQ(Events("team_"), (std::vector<std::string>{"team_create", "team_askHeart", "team_leave", "team_create"}));
}

TEST_F(ClientTest, TheTeamFollowsTheAccount) {
  SignInAs("Ada");
  Await(Teams().CreateTeam("Ada's", "", 0));
  Await(Ranks().GetUsersRanking());
  EXPECT_EQ(Await(Ranks().GetMyRanking())->Name, "Ada");
  int changes = 0;
  Teams().OnMyTeamChanged.Add([&] { ++changes; });

  Do("delay member/team 2");
  Teams().FetchTeamInfo();
  Managers::Account->SignOut();
  Wait(3);
  EXPECT_FALSE(Teams().GetMyTeam());
  EXPECT_NE(Await(Ranks().GetMyRanking())->Name, "Ada");

  SignInAs("Ada");
  EXPECT_EQ(Teams().GetMyTeamRole(), TeamMemberRole::Leader);
  // The two changes are the sign-out and the sign-in; the read begun before the sign-out must not
  // add a third or bring the team back.
  EXPECT_EQ(changes, 2);
}

}  // namespace
