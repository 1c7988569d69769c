// The boards of the best players and the best teams.

#include "server/Teams.h"
#include "server/routes/Routes.h"

namespace server {
namespace {

constexpr int64_t MAX_ROWS = 200;

// Reads the columns by position, in the order of the player_ranks view: id, name, avatar, level,
// rank. The view and this function must change together. The id goes out as text, the score and
// the rank as numbers.
Json DescribePlayer(const Statement& row) {
  return {{"id", std::to_string(row.Int(0))},
          {"name", row.Text(1)},
          {"avatar", row.Text(2)},
          {"score", row.Int(3)},
          {"rank", row.Int(4)}};
}

/// Null for a player who has reported no level yet.
Json OwnRow(Context& context, const Request& request) {
  Statement row = context.Db.Query("SELECT * FROM player_ranks WHERE id = ?", request.UserId);
  return row.Next() ? DescribePlayer(row) : Json();
}

Response MyRanking(Context& context, const Request& request) {
  return Response::Ok({{"rank", OwnRow(context, request)}});
}

Response TopPlayers(Context& context, const Request& request) {
  // The caller's level is stored before the board is read, so that both the list and the caller's
  // own rank can reflect it.
  Teams(context).SetLevel(request.UserId, request.IntArgument("score", 0, Teams::MAX_PLAYER_LEVEL));
  Statement row =
      context.Db.Query("SELECT * FROM player_ranks ORDER BY rank LIMIT ?", request.IntArgument("count", 0, MAX_ROWS));
  Json top = Json::array();
  while (row.Next()) top.push_back(DescribePlayer(row));
  // For a caller without a row, OwnRow gives null, and indexing that temporary yields null again,
  // so "rank" is null and nothing throws.
  return Response::Ok({{"top", top}, {"rank", OwnRow(context, request)["rank"]}, {"ts", context.Now()}});
}

Response UploadLevel(Context& context, const Request& request) {
  Teams(context).SetLevel(request.UserId, IntMember(request.JsonBody(), "lv", 0, Teams::MAX_PLAYER_LEVEL));
  return Response::Ok();
}

// Walks all teams and not just the first n, because the caller's own team may stand lower. With n
// = 10 and the own team 37th, the answer has ten rows and a "self" of 37. If no team matches,
// "self" stays null.
Response TopTeams(Context& context, const Request& request) {
  Teams teams(context);
  const int64_t count = request.IntArgument("n", 0, MAX_ROWS);
  const int64_t ownTeamId = teams.MembershipOf(request.UserId).value_or(Membership()).TeamId;
  Json rankings = Json::array();
  Json ownRank;
  Statement row = context.Db.Query("SELECT team_id FROM team_totals ORDER BY score DESC, team_id");
  for (int64_t rank = 1; row.Next(); ++rank) {
    if (row.Int(0) == ownTeamId) ownRank = rank;
    // emplace_back returns a reference to the stored element, so the rank is added to the object
    // inside the array.
    if (rank <= count) rankings.emplace_back(teams.DescribeTeam(row.Int(0)))["rank"] = rank;
  }
  return TeamAnswer(TeamCode::Success, {{"self", ownRank}, {"rankings", rankings}});
}

}  // namespace

void AddRankingRoutes(Router& router, Context& context) {
  // Equal levels are ordered by who got there first, then by id, so no two players share a rank.
  // IF NOT EXISTS leaves a view from an earlier run as it is, so an edited definition does not
  // reach an existing database.
  context.Db.Script(R"(
    CREATE VIEW IF NOT EXISTS player_ranks AS
      SELECT id, name, avatar, level, ROW_NUMBER() OVER (ORDER BY level DESC, reached_at, id) AS rank
      FROM player_levels JOIN users ON id = user_id;
  )");
  router.Add({"GET", "/api/user/ranking", Access::Session, MyRanking});
  router.Add({"GET", "/api/user/ranking/top/{count}", Access::Session, TopPlayers});
  router.Add({"POST", "/api/user/ranking/lv", Access::Session, UploadLevel});
  router.Add({"GET", "/api/team/rankings", Access::Session, TopTeams});
}

}  // namespace server
