// Batches of the game's own analytics events.

#include "server/routes/Routes.h"

namespace server {
namespace {

constexpr size_t MAX_BATCH_BYTES = 512 * 1024;
constexpr size_t MAX_UUID_BYTES = 36;
/// The server often lives in the player's own data folder, which must not grow for ever.
constexpr int64_t KEPT_BATCHES = 2000;

Response Receive(Context& context, const Request& request) {
  const Json batch = request.JsonBody();
  const std::string uuid = TextMember(batch, "uuid", MAX_UUID_BYTES);
  if (uuid.empty() || !batch.value("events", Json()).is_array()) {
    throw Refusal(Status::BadRequest, "a batch needs a uuid and a list of events");
  }
  // A batch comes again when its answer was lost.
  context.Db.Run("INSERT OR IGNORE INTO event_batches (user_id, uuid, received_at, events) VALUES (?, ?, ?, ?)",
                 request.UserId, uuid, context.Now(), batch["events"].dump());
  context.Db.Run("DELETE FROM event_batches WHERE id <= (SELECT MAX(id) FROM event_batches) - ?", KEPT_BATCHES);
  return Response::Ok();
}

}  // namespace

void AddEventRoutes(Router& router, Context& context) {
  context.Db.Script(R"(
    CREATE TABLE IF NOT EXISTS event_batches (
      id INTEGER PRIMARY KEY,
      user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
      uuid TEXT NOT NULL,
      received_at INTEGER NOT NULL,
      events TEXT NOT NULL,
      UNIQUE (user_id, uuid));
  )");
  router.Add({"POST", "/api/event", Access::Session, Receive, MAX_BATCH_BYTES});
}

}  // namespace server
