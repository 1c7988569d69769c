// Finding, founding, joining, editing and leaving a team.

#include <algorithm>

#include "server/Teams.h"
#include "server/routes/Routes.h"

namespace server {
namespace {

// Both limits are inclusive, so names of 3 and of 15 bytes pass. IsNameFree admits printable ASCII
// alone, which makes one byte one character here.
constexpr size_t MIN_NAME_BYTES = 3;
constexpr size_t MAX_NAME_BYTES = 15;
constexpr size_t MAX_TEXT_BYTES = 1024;
constexpr int64_t MAX_FOUND_TEAMS = 50;

// False means either a malformed name or one already taken; Create answers both with IllegalName.
// Bytes of a multi-byte UTF-8 letter fall outside ' ' to '~' whether `char` is signed or not, so
// such names are refused.
bool IsNameFree(Context& context, const std::string& name) {
  const bool isPrintable = std::ranges::all_of(name, [](char letter) { return letter >= ' ' && letter <= '~'; });
  if (!isPrintable || name.size() < MIN_NAME_BYTES || name.size() > MAX_NAME_BYTES) return false;
  // The length check above has ruled out an empty name, on which front() and back() would be
  // undefined. The query comes last, so a malformed name costs no database access.
  return name.front() != ' ' && name.back() != ' ' &&
         !context.Db.Query("SELECT 1 FROM teams WHERE name = ?", name).Next();
}

// A player's own level and a team's required level are read with the same bounds, which keeps the
// two comparable in Join and Search.
int64_t LevelMember(const Json& body, const std::string& name) {
  return IntMember(body, name, 0, Teams::MAX_PLAYER_LEVEL);
}

// Refuses by throwing, so a caller that gets a value back may go on. It returns the membership
// because Edit and KickOut take the leader's team from it.
Membership RequireLeader(Teams& teams, const Request& request) {
  const Membership membership = teams.RequireMembership(request.UserId);
  if (!membership.IsLeader) throw Refusal(Status::Forbidden, "only the team's leader may do that");
  return membership;
}

// Having no team is a success here: `team` is then null, while `member` is still filled in.
Response MyTeam(Context& context, const Request& request) {
  Teams teams(context);
  const std::optional<Membership> membership = teams.MembershipOf(request.UserId);
  return TeamAnswer(TeamCode::Success, {{"team", membership ? teams.DescribeTeam(membership->TeamId) : Json()},
                                        {"member", teams.DescribeMember(request.UserId)}});
}

/// The teams that the player could join, or all whose name holds the one asked for.
Response Search(Context& context, const Request& request) {
  const auto name = request.Arguments.find("name");
  // With an empty name the filter is the level and the free place. With a name both are ignored,
  // so full teams and those above the player's level appear too. INSTR gives a position counted
  // from 1, or 0 for no match: "cat" in "Wildcat" gives 5, which counts as true. An exact match
  // sorts first, then the higher score, and the id settles ties.
  Statement row =
      context.Db.Query(R"(
    SELECT id FROM teams JOIN team_totals ON team_id = id
    WHERE IIF(?1 = '', required_level <= ?2 AND members < ?3, INSTR(LOWER(name), LOWER(?1)))
    ORDER BY name = ?1 DESC, score DESC, id LIMIT ?4)",
                       name == request.Arguments.end() ? std::string() : name->second,
                       request.IntArgument("lv", 0, Teams::MAX_PLAYER_LEVEL), Teams::CAPACITY, MAX_FOUND_TEAMS);
  // Made an array up front so that a search without a match answers [] and not null.
  Json found = Json::array();
  while (row.Next()) found.push_back(Teams(context).DescribeTeam(row.Int(0)));
  return TeamAnswer(TeamCode::Success, {{"teams", found}});
}

Response Members(Context& context, const Request& request) {
  // Members of equal level are ordered by the earlier `reached_at`, then by id, which keeps the
  // list stable between calls. The join is an inner one, so a member without a row in
  // `player_levels` is not listed.
  Statement row = context.Db.Query(R"(SELECT user_id FROM team_members JOIN player_levels USING (user_id)
                                      WHERE team_id = ? ORDER BY level DESC, reached_at, user_id)",
                                   request.IntArgument("id", 0, Teams::MAX_TEAM_ID));
  Json members = Json::array();
  while (row.Next()) members.push_back(Teams(context).DescribeMember(row.Int(0)));
  return TeamAnswer(TeamCode::Success, {{"members", members}});
}

// Founding a team makes the caller both its leader, through `leader_id`, and its first member,
// through AddMember. The membership test comes before the name test, so a player who has a team
// gets AlreadyInTeam whatever the name.
Response Create(Context& context, const Request& request) {
  const Json body = request.JsonBody();
  const std::string name = TextMember(body, "name", MAX_TEXT_BYTES);
  Teams teams(context);
  if (teams.MembershipOf(request.UserId)) return TeamAnswer(TeamCode::AlreadyInTeam);
  if (!IsNameFree(context, name)) return TeamAnswer(TeamCode::IllegalName);
  teams.SetLevel(request.UserId, LevelMember(body, "userLv"));
  context.Db.Run("INSERT INTO teams (name, logo, required_level, leader_id, created_at) VALUES (?, ?, ?, ?, ?)", name,
                 TextMember(body, "logo", MAX_TEXT_BYTES), LevelMember(body, "requiredLv"), request.UserId,
                 context.Now());
  // Has to be read before AddMember, which could insert rows of its own and so change the last id.
  const int64_t teamId = context.Db.LastInsertedId();
  teams.AddMember(teamId, request.UserId);
  return TeamAnswer(TeamCode::Success, {{"team", teams.DescribeTeam(teamId)}});
}

// The refusals have an order: a player with a team hears AlreadyInTeam even if the wanted team is
// full, and a full team answers TeamFull even if the level is also too low.
Response Join(Context& context, const Request& request) {
  const Json body = request.JsonBody();
  const int64_t level = LevelMember(body, "userLv");
  Teams teams(context);
  const Json team = teams.DescribeTeam(IntMember(body, "teamId", 0, Teams::MAX_TEAM_ID));
  if (teams.MembershipOf(request.UserId)) return TeamAnswer(TeamCode::AlreadyInTeam);
  // The capacity itself is the last allowed count: a team with CAPACITY members is full, one with
  // a member fewer still takes a player.
  if (team["memberCount"] >= Teams::CAPACITY) return TeamAnswer(TeamCode::TeamFull);
  // An equal level is enough: for a required level of 10, a player of level 10 joins and one of
  // level 9 is turned away.
  if (team["requiredLv"] > level) return TeamAnswer(TeamCode::LevelTooLow);
  // The level is stored only after the checks above, so a refused attempt leaves the stored one as
  // it was.
  teams.SetLevel(request.UserId, level);
  teams.AddMember(team["id"], request.UserId);
  return TeamAnswer(TeamCode::Success);
}

// A leader who leaves disbands the team, as its row is deleted; for other members only their own
// membership ends.
Response Leave(Context& context, const Request& request) {
  Teams teams(context);
  // Read before RemoveMember, because the team's id and the leader flag are still needed after the
  // membership is gone.
  const std::optional<Membership> membership = teams.MembershipOf(request.UserId);
  if (!membership) return TeamAnswer(TeamCode::NotInTeam);
  teams.RemoveMember(request.UserId);
  if (membership->IsLeader) context.Db.Run("DELETE FROM teams WHERE id = ?", membership->TeamId);
  return TeamAnswer(TeamCode::Success);
}

// Only `requiredLv` is taken from the body; the name and logo stay as they were founded. The id in
// the path must be that of the leader's own team.
Response Edit(Context& context, const Request& request) {
  Teams teams(context);
  const int64_t teamId = request.IntArgument("id", 0, Teams::MAX_TEAM_ID);
  if (RequireLeader(teams, request).TeamId != teamId) throw Refusal(Status::Forbidden, "that is another team");
  context.Db.Run("UPDATE teams SET required_level = ? WHERE id = ?", LevelMember(request.JsonBody(), "requiredLv"),
                 teamId);
  return TeamAnswer(TeamCode::Success, {{"team", teams.DescribeTeam(teamId)}});
}

// The team comes from the caller's own membership and not from the request, and the member is
// looked up within that team.
Response KickOut(Context& context, const Request& request) {
  Teams teams(context);
  const int64_t teamId = RequireLeader(teams, request).TeamId;
  const int64_t userId =
      teams.RequireMember(teamId, TextMember(request.JsonBody(), "memberId", Teams::MAX_MEMBER_ID_BYTES));
  // The leader is a member too, so the lookup can return the caller. Removing him here would leave
  // the team's row without its leader in the team; Leave is the route that deletes both.
  if (userId == request.UserId) throw Refusal(Status::Forbidden, "the leader can only disband the team");
  teams.RemoveMember(userId);
  teams.AddLog(teamId, Teams::LogCode::KickOut, request.UserId, userId);
  return TeamAnswer(TeamCode::Success);
}

}  // namespace

// The tables are created before the routes are added, so that the handlers find them. The `{id}`
// in a path is what Members and Edit read as the argument `id`.
void AddTeamRoutes(Router& router, Context& context) {
  Teams(context).CreateTables();
  router.Add({"GET", "/api/member/team", Access::Session, MyTeam});
  router.Add({"GET", "/api/team/search", Access::Session, Search});
  router.Add({"GET", "/api/team/{id}/members", Access::Session, Members});
  router.Add({"POST", "/api/team/create", Access::Session, Create});
  router.Add({"POST", "/api/team/join", Access::Session, Join});
  router.Add({"POST", "/api/team/leave", Access::Session, Leave});
  router.Add({"PUT", "/api/team/{id}", Access::Session, Edit});
  router.Add({"POST", "/api/member/kickOut", Access::Session, KickOut});
}

}  // namespace server
