// A team's log, and the exchange of lives between its members.

#include "server/Accounts.h"
#include "server/Teams.h"
#include "server/routes/Routes.h"

namespace server {
namespace {

constexpr int64_t LIVES_EACH_REQUEST = 5;
// Four hours, or 14400 seconds. It is measured from the last time the player asked, whether or not
// that request was filled.
constexpr int64_t SECONDS_BETWEEN_REQUESTS = 4 * 3600;
/// With this many lives unclaimed, a player may not ask for more.
constexpr int64_t BANK_LIMIT = 5;

// Counts the lives that others gave and the player has not claimed yet. Each life is a row of its
// own.
int64_t BankedLives(Context& context, int64_t userId) {
  Statement row = context.Db.Query("SELECT COUNT(*) FROM life_bank WHERE user_id = ?", userId);
  return row.Next() ? row.Int(0) : 0;
}

// Sorted by rowid, so the helpers appear in the order in which they helped. Help also uses the
// length of this list to see when a request is full.
Json HelpersOf(Context& context, int64_t askerId) {
  Statement row = context.Db.Query("SELECT helper_id FROM life_helpers WHERE asker_id = ? ORDER BY rowid", askerId);
  Json helpers = Json::array();
  while (row.Next()) helpers.push_back(Teams::MemberId(row.Int(0)));
  return helpers;
}

// The common frame of log lines and life requests. Only the type and the content differ between
// them.
Json Entry(Context& context, const char* type, int64_t createdAt, int64_t authorId, const Json& content) {
  return {{"type", type},
          {"createdAt", Teams::DateText(createdAt)},
          {"operator", Teams(context).DescribeMember(authorId)},
          {"content", content}};
}

/// The newest lines, the oldest of them first.
Response Messages(Context& context, const Request& request) {
  Statement row = context.Db.Query(R"(
    SELECT * FROM (SELECT id, created_at, actor_id, code, subject_id FROM team_logs JOIN team_members USING (team_id)
                   WHERE user_id = ? ORDER BY id DESC LIMIT ?) ORDER BY id)",
                                   request.UserId, request.IntArgument("l", 0, Teams::KEPT_LOG_LINES));
  Json messages = Json::array();
  while (row.Next()) {
    // The log stores only the subject's id, and the name is looked up on reading, so an old line
    // shows the present name.
    const Json content = {{"code", row.Int(3)}, {"name", Accounts(context).Get(row.Int(4)).Name}};
    messages.push_back(Entry(context, "log", row.Int(1), row.Int(2), content));
  }
  return TeamAnswer(TeamCode::Success, {{"messages", messages}});
}

// Answers the open requests of the caller's own team, oldest first, together with the caller's
// unclaimed lives. The id in the path selects nothing by itself; it must equal the team of the
// caller.
Response Requests(Context& context, const Request& request) {
  Teams teams(context);
  const int64_t teamId = request.IntArgument("id", 0, Teams::MAX_TEAM_ID);
  if (teams.RequireMembership(request.UserId).TeamId != teamId)
    throw Refusal(Status::Forbidden, "that is another team");

  Json requests = Json::array();
  // A row in life_requests means that the request is open. Its time is in last_life_requests,
  // which outlives it, and Ask writes both, so the join finds a time for each open request.
  Statement open = context.Db.Query(R"(SELECT user_id, asked_at FROM life_requests JOIN team_members USING (user_id)
                                       JOIN last_life_requests USING (user_id) WHERE team_id = ? ORDER BY asked_at)",
                                    teamId);
  while (open.Next()) {
    const Json content = {
        {"itemType", "life"}, {"needCount", LIVES_EACH_REQUEST}, {"helpedBy", HelpersOf(context, open.Int(0))}};
    requests.push_back(Entry(context, "request", open.Int(1), open.Int(0), content));
  }

  Json bank = Json::array();
  // One row per life, so a giver who helped with two requests is listed twice.
  Statement life = context.Db.Query("SELECT giver_id FROM life_bank WHERE user_id = ? ORDER BY id", request.UserId);
  while (life.Next()) bank.push_back(teams.DescribeMember(life.Int(0)));
  return TeamAnswer(TeamCode::Success, {{"requests", requests}, {"selfBank", bank}});
}

Response Ask(Context& context, const Request& request) {
  Teams(context).RequireMembership(request.UserId);
  const char* recent = "SELECT 1 FROM last_life_requests WHERE user_id = ? AND asked_at > ?";
  // Asked at second 0, a player is refused at 14399 and may ask again at 14400, since the
  // comparison is strict.
  if (context.Db.Query(recent, request.UserId, context.Now() - SECONDS_BETWEEN_REQUESTS).Next()) {
    return TeamAnswer(TeamCode::AskedTooSoon);
  }
  // The limit is tested only on asking. A player with four lives waiting may still ask, receive
  // five more and end with nine.
  if (BankedLives(context, request.UserId) >= BANK_LIMIT) return TeamAnswer(TeamCode::BankFull);
  context.Db.Run("REPLACE INTO last_life_requests VALUES (?, ?)", request.UserId, context.Now());
  // Deleting the old request cascades to its life_helpers, so the new one starts without helpers
  // and the same members can help again.
  context.Db.Run("DELETE FROM life_requests WHERE user_id = ?", request.UserId);
  context.Db.Run("INSERT INTO life_requests VALUES (?)", request.UserId);
  return TeamAnswer(TeamCode::Success);
}

// The game reads no "code" in the answers to a help and a claim, so these refuse with a status.

Response Help(Context& context, const Request& request) {
  // Records the helper, banks one life for the asker and closes the request when it is full. The
  // order matters: the helper's row decides whether the help counts, so it comes before the life
  // is given.
  Teams teams(context);
  const int64_t askerId = teams.RequireMember(teams.RequireMembership(request.UserId).TeamId,
                                              TextMember(request.JsonBody(), "memberId", Teams::MAX_MEMBER_ID_BYTES));
  if (askerId == request.UserId) throw Refusal(Status::Forbidden, "that is the player's own request");
  // The SELECT yields a row only while the asker's request is open, and the UNIQUE pair ignores a
  // second help by the same player. Both cases change no rows, which is why one refusal covers
  // them. The first parameter is the helper, the second the asker.
  const char* help = "INSERT OR IGNORE INTO life_helpers SELECT user_id, ? FROM life_requests WHERE user_id = ?";
  if (context.Db.Run(help, request.UserId, askerId) == 0) {
    throw Refusal(Status::Conflict, "the request is closed, or the player has helped it already");
  }
  context.Db.Run("INSERT INTO life_bank (user_id, giver_id) VALUES (?, ?)", askerId, request.UserId);
  // Helps from before the current week are dropped here, so the table does not grow with every
  // week.
  context.Db.Run("DELETE FROM team_helps WHERE given_at < ?", teams.StartOfWeek());
  context.Db.Run("INSERT INTO team_helps VALUES (?, ?)", request.UserId, context.Now());
  // The fifth helper closes the request. Its helper rows go with it by cascade, but the lives are
  // already in life_bank, which does not depend on the request.
  if (std::ssize(HelpersOf(context, askerId)) >= LIVES_EACH_REQUEST) {
    context.Db.Run("DELETE FROM life_requests WHERE user_id = ?", askerId);
  }
  return TeamAnswer(TeamCode::Success);
}

Response Claim(Context& context, const Request& request) {
  const int64_t length = IntMember(request.JsonBody(), "length", 1, std::numeric_limits<int>::max());
  // Takes the lives that have waited longest first. The LIMIT keeps the number of deleted rows
  // from exceeding length, so a smaller number means that too few were there.
  const char* claim =
      "DELETE FROM life_bank WHERE id IN (SELECT id FROM life_bank WHERE user_id = ? ORDER BY id LIMIT ?)";
  if (context.Db.Run(claim, request.UserId, length) < length)
    throw Refusal(Status::Conflict, "fewer lives are waiting");
  return TeamAnswer(TeamCode::Success);
}

}  // namespace

// The cascades form a chain: a lost membership removes the request, and the request its helper
// rows. helper_id and giver_id refer to no table, so a helper who leaves the team still counts
// towards the five. AUTOINCREMENT never reuses an id, which keeps the order of the bank true after
// claims.
void AddTeamFeedRoutes(Router& router, Context& context) {
  // A request ends with its author's membership. The wait for the next one, and the lives that were given, do not.
  context.Db.Script(R"(
    CREATE TABLE IF NOT EXISTS last_life_requests (
      user_id INTEGER PRIMARY KEY REFERENCES users ON DELETE CASCADE,
      asked_at INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS life_requests (user_id INTEGER PRIMARY KEY REFERENCES team_members ON DELETE CASCADE);
    CREATE TABLE IF NOT EXISTS life_helpers (
      asker_id INTEGER NOT NULL REFERENCES life_requests ON DELETE CASCADE,
      helper_id INTEGER NOT NULL,
      UNIQUE (asker_id, helper_id));
    CREATE TABLE IF NOT EXISTS life_bank (
      id INTEGER PRIMARY KEY AUTOINCREMENT,
      user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
      giver_id INTEGER NOT NULL);
  )");
  router.Add({"GET", "/api/message", Access::Session, Messages});
  router.Add({"GET", "/api/team/{id}/requests", Access::Session, Requests});
  router.Add({"POST", "/api/request", Access::Session, Ask});
  router.Add({"POST", "/api/request/help", Access::Session, Help});
  router.Add({"POST", "/api/request/helpList/consume", Access::Session, Claim});
}

}  // namespace server
