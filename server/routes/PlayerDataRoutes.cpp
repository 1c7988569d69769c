// The server's copy of each player's synchronised dictionary.
//
// Every upload raises the copy's revision, and each session remembers the revision it last saw. That is how a device
// learns that another one has written in between.

#include <limits>

#include "server/routes/Routes.h"

namespace server {
namespace {

constexpr int RESULT_OK = 0;
constexpr int RESULT_DATA_IS_OLD = 40001001;
constexpr size_t MAX_DATA_BYTES = 64 * 1024;

struct PlayerData {
  Json Values = Json::object();
  int64_t Revision = 0;
};

PlayerData Load(Context& context, int64_t userId) {
  Statement row = context.Db.Query("SELECT data, revision FROM player_data WHERE user_id = ?", userId);
  if (!row.Next()) return {};
  return {Json::parse(row.Text(0)), row.Int(1)};
}

int64_t SeenRevision(Context& context, int64_t sessionId) {
  Statement row = context.Db.Query("SELECT revision FROM seen_revisions WHERE session_id = ?", sessionId);
  return row.Next() ? row.Int(0) : 0;
}

void MarkSeen(Context& context, int64_t sessionId, int64_t revision) {
  context.Db.Run("REPLACE INTO seen_revisions (session_id, revision) VALUES (?, ?)", sessionId, revision);
}

int LevelOf(const Json& values, int absent) {
  const auto level = values.find("lv");
  if (level == values.end()) return absent;
  if (!level->is_number_unsigned() || level->get<uint64_t>() > std::numeric_limits<int>::max()) {
    throw Refusal(Status::BadRequest, "lv must be a level index");
  }
  return *level;
}

void MergeInto(Json& stored, const Json& posted) {
  for (const auto& [key, value] : posted.items()) {
    if (Json& old = stored[key]; old.is_object() && value.is_object()) {
      MergeInto(old, value);
    } else {
      old = value;
    }
  }
}

Response Fetch(Context& context, const Request& request) {
  const PlayerData data = Load(context, request.UserId);
  MarkSeen(context, request.SessionId, data.Revision);
  return Response::Ok({{"payload", data.Values}});
}

Response Upload(Context& context, const Request& request) {
  const Json posted = request.JsonBody();
  PlayerData data = Load(context, request.UserId);
  const int storedLevel = LevelOf(data.Values, 0);
  const int postedLevel = LevelOf(posted, storedLevel);
  // A device that is further ahead would win the merge anyway, so it need not have seen the last revision.
  const bool hasMissedAnUpload = SeenRevision(context, request.SessionId) != data.Revision;
  if (postedLevel < storedLevel || (postedLevel == storedLevel && hasMissedAnUpload)) {
    return Response::Ok({{"code", RESULT_DATA_IS_OLD}});
  }

  // After a merge the game sends only what is missing here, of a nested dictionary too.
  MergeInto(data.Values, posted);
  const std::string text = data.Values.dump();
  if (text.size() > MAX_DATA_BYTES) throw Refusal(Status::PayloadTooLarge, "the stored data would grow too large");
  context.Db.Run("REPLACE INTO player_data (user_id, data, revision, level) VALUES (?, ?, ?, ?)", request.UserId, text,
                 data.Revision + 1, postedLevel);
  MarkSeen(context, request.SessionId, data.Revision + 1);
  return Response::Ok({{"code", RESULT_OK}});
}

}  // namespace

void AddPlayerDataRoutes(Router& router, Context& context) {
  context.Db.Script(R"(
    CREATE TABLE IF NOT EXISTS player_data (
      user_id INTEGER PRIMARY KEY REFERENCES users ON DELETE CASCADE,
      data TEXT NOT NULL,
      revision INTEGER NOT NULL,
      level INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS seen_revisions (
      session_id INTEGER PRIMARY KEY REFERENCES sessions ON DELETE CASCADE,
      revision INTEGER NOT NULL);
  )");
  router.Add({"GET", "/api/accountData/v2", Access::Session, Fetch});
  router.Add({"POST", "/api/accountData/v2", Access::Session, Upload, MAX_DATA_BYTES});
}

}  // namespace server
