/*
 * Stores teams, memberships, player levels and team logs in SQLite and turns them into the JSON of
 * an answer. A player has at most one row in team_members, and membership, roles and team totals
 * are derived from it. The methods that change several rows open no transaction, so they rely on
 * the caller's to undo a partial change. Both descriptions count helps from StartOfWeek on.
 */
#include "server/Teams.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

namespace server {
namespace {

// A team starts at level 1: a score of 1250 gives 1 + 1250 / 500 = 3.
constexpr int64_t SCORE_EACH_TEAM_LEVEL = 500;

}  // namespace

Response TeamAnswer(TeamCode code, const Json& payload) { return Response::Ok({{"code", code}, {"payload", payload}}); }

std::string Teams::MemberId(int64_t userId) { return fmt::format("m{}", userId); }

std::string Teams::DateText(int64_t unixTime) { return fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", fmt::gmtime(unixTime)); }

// Running this again keeps the existing data. Deleting a user who leads a team deletes the team,
// and with it the memberships and logs. Team names that differ only in ASCII case collide. The
// view counts only members with a row in player_levels; a team without such a member is absent
// from it, and DescribeTeam then finds no team.
void Teams::CreateTables() {
  _context.Db.Script(R"(
    CREATE TABLE IF NOT EXISTS player_levels (
      user_id INTEGER PRIMARY KEY REFERENCES users ON DELETE CASCADE,
      level INTEGER NOT NULL,
      reached_at INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS teams (
      id INTEGER PRIMARY KEY AUTOINCREMENT,
      name TEXT NOT NULL UNIQUE COLLATE NOCASE,
      logo TEXT NOT NULL,
      required_level INTEGER NOT NULL,
      leader_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
      created_at INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS team_members (
      user_id INTEGER PRIMARY KEY REFERENCES users ON DELETE CASCADE,
      team_id INTEGER NOT NULL REFERENCES teams ON DELETE CASCADE);
    CREATE INDEX IF NOT EXISTS members_by_team ON team_members (team_id);
    CREATE TABLE IF NOT EXISTS team_logs (
      id INTEGER PRIMARY KEY AUTOINCREMENT,
      team_id INTEGER NOT NULL REFERENCES teams ON DELETE CASCADE,
      code INTEGER NOT NULL,
      actor_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
      subject_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
      created_at INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS team_helps (
      helper_id INTEGER NOT NULL REFERENCES team_members ON DELETE CASCADE,
      given_at INTEGER NOT NULL);
    CREATE VIEW IF NOT EXISTS team_totals AS
      SELECT team_id, COUNT(*) AS members, SUM(level) AS score
      FROM team_members JOIN player_levels USING (user_id) GROUP BY team_id;
  )");
}

// Reporting the same level again leaves reached_at alone, so it keeps the time when the level last
// changed. A lower level overwrites a higher one.
void Teams::SetLevel(int64_t userId, int64_t level) {
  _context.Db.Run(R"(INSERT INTO player_levels VALUES (?, ?, ?) ON CONFLICT (user_id)
                     DO UPDATE SET level = excluded.level, reached_at = excluded.reached_at WHERE level <> excluded.level)",
                  userId, level, _context.Now());
}

std::optional<Membership> Teams::MembershipOf(int64_t userId) {
  Statement row =
      _context.Db.Query("SELECT id, leader_id FROM team_members JOIN teams ON id = team_id WHERE user_id = ?", userId);
  if (!row.Next()) return std::nullopt;
  return Membership{row.Int(0), row.Int(1) == userId};
}

Membership Teams::RequireMembership(int64_t userId) {
  const std::optional<Membership> membership = MembershipOf(userId);
  if (!membership) throw Refusal(Status::Forbidden, "the player is in no team");
  return *membership;
}

// Member ids are compared as text, never parsed, so only the exact form that MemberId makes is
// accepted, such as "m7" but not "m07".
int64_t Teams::RequireMember(int64_t teamId, const std::string& memberId) {
  Statement row = _context.Db.Query("SELECT user_id FROM team_members WHERE team_id = ?", teamId);
  while (row.Next()) {
    if (MemberId(row.Int(0)) == memberId) return row.Int(0);
  }
  throw Refusal(Status::NotFound, "the team has no such member");
}

// Checks neither CAPACITY nor the required level, which is left to the caller. A player who
// already has a team makes the insert throw a plain database error, not a Refusal.
void Teams::AddMember(int64_t teamId, int64_t userId) {
  _context.Db.Run("INSERT INTO team_members (user_id, team_id) VALUES (?, ?)", userId, teamId);
  AddLog(teamId, LogCode::Join, userId, userId);
}

// The helps that the player gave are deleted by the cascade, which lowers the team's weekly count.
// No log line is written here.
void Teams::RemoveMember(int64_t userId) { _context.Db.Run("DELETE FROM team_members WHERE user_id = ?", userId); }

void Teams::AddLog(int64_t teamId, LogCode code, int64_t actor, int64_t subject) {
  _context.Db.Run("INSERT INTO team_logs (team_id, code, actor_id, subject_id, created_at) VALUES (?, ?, ?, ?, ?)",
                  teamId, static_cast<int64_t>(code), actor, subject, _context.Now());
  // Keeps the newest lines of this team: the 51st pushes out the oldest. SQLite takes OFFSET only
  // after a LIMIT, and -1 means no limit.
  _context.Db.Run(R"(DELETE FROM team_logs WHERE id IN
                     (SELECT id FROM team_logs WHERE team_id = ? ORDER BY id DESC LIMIT -1 OFFSET ?))",
                  teamId, KEPT_LOG_LINES);
}

// The numbered parameters reuse two bound values, so the team id is passed once. The columns are
// read by position, so a change to the SELECT must be matched below.
Json Teams::DescribeTeam(int64_t teamId) {
  Statement row = _context.Db.Query(R"(
    SELECT name, logo, required_level, score, members, created_at,
      (SELECT COUNT(*) FROM team_helps JOIN team_members ON user_id = helper_id WHERE team_id = ?1 AND given_at >= ?2)
    FROM teams, team_totals WHERE id = ?1 AND team_id = ?1)",
                                    teamId, StartOfWeek());
  if (!row.Next()) throw Refusal(Status::NotFound, "no such team");
  return {{"id", teamId},
          {"name", row.Text(0)},
          {"logo", row.Text(1)},
          {"requiredLv", row.Int(2)},
          {"capacity", CAPACITY},
          {"score", row.Int(3)},
          {"level", 1 + row.Int(3) / SCORE_EACH_TEAM_LEVEL},
          {"weeklyHelps", row.Int(6)},
          {"memberCount", row.Int(4)},
          {"createdAt", DateText(row.Int(5))}};
}

Json Teams::DescribeMember(int64_t userId) {
  Statement row = _context.Db.Query(R"(
    SELECT (SELECT name FROM users WHERE id = ?1), (SELECT avatar FROM users WHERE id = ?1),
      (SELECT level FROM player_levels WHERE user_id = ?1),
      (SELECT COUNT(*) FROM team_helps WHERE helper_id = ?1 AND given_at >= ?2))",
                                    userId, StartOfWeek());
  // A SELECT without FROM gives one row even for an unknown user. Missing values are NULL and read
  // as empty text or 0.
  row.Next();
  Json member = {{"memberId", MemberId(userId)},
                 {"name", row.Text(0)},
                 {"avatar", row.Text(1)},
                 {"level", row.Int(2)},
                 {"weeklyHelps", row.Int(3)}};
  // A player without a team gets no "role" at all.
  if (const auto membership = MembershipOf(userId)) member["role"] = membership->IsLeader ? "leader" : "member";
  return member;
}

int64_t Teams::StartOfWeek() const {
  using namespace std::chrono;
  const sys_days today = floor<days>(sys_seconds(seconds(_context.Now())));
  // Subtracting weekdays gives 0 to 6 days, wrapping round the week. Time 1500000 falls on Sunday,
  // day 17 since 1970; six days back is day 11, so the result is 950400.
  return sys_seconds(today - (weekday(today) - Monday)).time_since_epoch().count();
}

}  // namespace server
