/*
 * Checks the team, life-request and ranking routes of `Api` by calling `Handle` in process and
 * reading the JSON it returns. The fixture registers three accounts, then `SetUp` has the first
 * create team 1 and the second join it. Answers with a team code go through `Post` and payloads
 * through `Payload`; requests refused by HTTP status need `Send`, since `Call` fails the test on a
 * status other than Ok.
 */
#include "server/Teams.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

/// Team 1 with its leader "m1" and the member "m2", and a player without a team.
class TeamsTest : public ServerTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(Create(_leader, "Jam Session", 25), TeamCode::Success);
    ASSERT_EQ(Join(_member), TeamCode::Success);
  }

  // `Call` expects the HTTP status Ok, so even a refusal such as `TeamFull` has to arrive as Ok
  // with its code in the body.
  TeamCode Post(const std::string& path, const std::string& token, const Json& body = nullptr) {
    return Call("POST", path, token, body)["code"];
  }
  TeamCode Create(const std::string& token, const std::string& name, int requiredLv = 0) {
    return Post("team/create", token, {{"name", name}, {"logo", ""}, {"requiredLv", requiredLv}, {"userLv", 40}});
  }
  TeamCode Join(const std::string& token, int level = 30) {
    return Post("team/join", token, {{"teamId", 1}, {"userLv", level}});
  }
  Status Help(const std::string& token) { return Send("POST", "request/help", token, R"({"memberId":"m2"})").Code; }
  Status Claim(int length) {
    return Send("POST", "request/helpList/consume", _member, Json{{"length", length}}.dump()).Code;
  }
  Json Payload(const std::string& path, const std::string& token) { return Call("GET", path, token)["payload"]; }

  // Tokens are registered in the order of declaration and before `SetUp` runs; the ids "m1" and
  // "m2" in the tests depend on it, so reordering these lines breaks them.
  const std::string _leader = Register();
  const std::string _member = Register();
  const std::string _outsider = Register();
};

TEST_F(TeamsTest, OnlyTheLeaderEditsAndRemovesMembers) {
  const std::string otherLeader = Register();
  Create(otherLeader, "Rivals");
  for (const std::string& token : {_member, _outsider, otherLeader}) {
    EXPECT_EQ(Send("PUT", "team/1", token, R"({"requiredLv":0})").Code, Status::Forbidden);
    EXPECT_NE(Send("POST", "member/kickOut", token, R"({"memberId":"m2"})").Code, Status::Ok);
  }
  EXPECT_EQ(Send("POST", "member/kickOut", _leader, R"({"memberId":"m1"})").Code, Status::Forbidden);
  EXPECT_EQ(Payload("member/team", _member)["team"]["requiredLv"], 25);

  EXPECT_EQ(Call("PUT", "team/1", _leader, {{"requiredLv", 0}})["payload"]["team"]["requiredLv"], 0);
  EXPECT_EQ(Post("member/kickOut", _leader, {{"memberId", "m2"}}), TeamCode::Success);
  EXPECT_TRUE(Payload("member/team", _member)["team"].is_null());
  EXPECT_EQ(Payload("message?l=1", _leader)["messages"][0]["content"], (Json{{"code", 2}, {"name", "Player0002"}}));
  EXPECT_EQ(Send("GET", "team/1/requests", _member).Code, Status::Forbidden);
}

TEST_F(TeamsTest, RefusalsOfCreateAndJoinHaveTheirCodes) {
  // Too short, sixteen characters with an exclamation mark, an accented letter, a leading space,
  // and a name already taken but for the case of its letters.
  for (const char* name : {"ab", "sixteen letters!", "Café", " padded", "JAM session"}) {
    EXPECT_EQ(Create(_outsider, name), TeamCode::IllegalName) << name;
  }
  EXPECT_EQ(Create(_member, "Second"), TeamCode::AlreadyInTeam);
  EXPECT_EQ(Join(_member), TeamCode::AlreadyInTeam);
  EXPECT_EQ(Join(_outsider, 24), TeamCode::LevelTooLow);
  EXPECT_EQ(Post("team/leave", _outsider), TeamCode::NotInTeam);
  // Two members are in already, so the loop adds CAPACITY - 2, and the outsider, whose level 30
  // suffices, is refused for want of room alone.
  for (int members = 2; members < Teams::CAPACITY; ++members) Join(Register());
  EXPECT_EQ(Join(_outsider), TeamCode::TeamFull);
}

TEST_F(TeamsTest, RecommendsOpenTeamsAndFindsAnyByName) {
  // Level 25 meets the team's 25 and 24 does not. A search by name ignores the level, as level 0
  // still finds "m sess" inside "Jam Session". "%25" decodes to a percent sign, which must not act
  // as a wildcard and match the team.
  const std::pair<const char*, size_t> cases[] = {
      {"lv=25", 1}, {"lv=24", 0}, {"lv=0&name=m%20sess", 1}, {"lv=99&name=%25", 0}, {"lv=99&name='--", 0}};
  for (const auto& [query, count] : cases) {
    EXPECT_EQ(Payload(std::string("team/search?") + query, _outsider)["teams"].size(), count) << query;
  }
}

TEST_F(TeamsTest, ATeamEndsWithItsLeader) {
  Post("team/leave", _leader);
  EXPECT_TRUE(Payload("member/team", _member)["team"].is_null());

  Create(_leader, "Jam Session");
  Post("team/join", _member, {{"teamId", 2}, {"userLv", 1}});
  Call("DELETE", "user", _leader);
  EXPECT_TRUE(Payload("member/team", _member)["team"].is_null());
}

TEST_F(TeamsTest, EachMateHelpsOnceAndEachLifeIsClaimedOnce) {
  EXPECT_EQ(Help(_leader), Status::Conflict);
  EXPECT_EQ(Post("request", _member), TeamCode::Success);
  EXPECT_EQ(Post("request", _member), TeamCode::AskedTooSoon);
  EXPECT_EQ(Help(_member), Status::Forbidden);
  EXPECT_EQ(Help(_outsider), Status::Forbidden);
  EXPECT_EQ(Help(_leader), Status::Ok);
  EXPECT_EQ(Help(_leader), Status::Conflict);
  EXPECT_EQ(Payload("team/1/requests", _leader)["requests"][0]["content"]["helpedBy"], Json({"m1"}));
  EXPECT_EQ(Payload("member/team", _leader)["team"]["weeklyHelps"], 1);

  // The leader's help was the first, so helpers 2 to 5 fill the request and the sixth finds none
  // open.
  for (int helper = 2; helper <= 6; ++helper) {
    const std::string mate = Register();
    Join(mate);
    EXPECT_EQ(Help(mate), helper <= 5 ? Status::Ok : Status::Conflict);
  }
  const Json feed = Payload("team/1/requests", _member);
  EXPECT_TRUE(feed["requests"].empty());
  EXPECT_EQ(feed["selfBank"].size(), 5u);
  // An excessive claim takes nothing: after 6 is refused, the full 5 can still be claimed.
  EXPECT_EQ(Claim(6), Status::Conflict);
  EXPECT_EQ(Claim(5), Status::Ok);
  EXPECT_EQ(Claim(1), Status::Conflict);
}

TEST_F(TeamsTest, RanksPlayersByLevelAndTeamsByTheSumOfTheirs) {
  EXPECT_TRUE(Call("GET", "user/ranking", _outsider)["rank"].is_null());
  // Score 35 places the outsider between the leader's 40 and the member's 30, hence rank 2 here
  // and rank 3 for the member.
  const Json players = Call("GET", "user/ranking/top/1?score=35", _outsider);
  EXPECT_EQ(players["top"].size(), 1u);
  EXPECT_EQ(players["rank"], 2);
  EXPECT_EQ(Call("GET", "user/ranking", _member)["rank"]["rank"], 3);
  EXPECT_TRUE(Payload("team/rankings?n=200", _outsider)["self"].is_null());

  Create(_outsider, "Rivals");
  // Jam Session sums to 40 + 30 = 70, so 71 puts the one-player team ahead.
  Call("POST", "user/ranking/lv", _outsider, {{"lv", 71}});
  const Json teams = Payload("team/rankings?n=1", _member);
  EXPECT_EQ(teams["rankings"][0]["name"], "Rivals");
  EXPECT_EQ(teams["self"], 2);
}

}  // namespace
}  // namespace server
