// Where and in which language a player could be reached by push.

#include "server/routes/Routes.h"

namespace server {
namespace {

constexpr size_t MAX_FIELD_BYTES = 4096;

Response StoreIdentity(Context& context, const Request& request) {
  const Json body = request.JsonBody();
  Json identity;
  // Only these six members are copied, so anything else in the body is dropped and not stored.
  for (const char* name :
       {"apple_push_token", "firebase_push_token", "firebase_id", "adjust_id", "timezone", "language"}) {
    identity[name] = TextMember(body, name, MAX_FIELD_BYTES);
  }
  // There is one row per player. A new identity replaces the old one as a whole, without merging,
  // so the player's last report wins.
  context.Db.Run("REPLACE INTO push_identities (user_id, identity) VALUES (?, ?)", request.UserId, identity.dump());
  return Response::Ok();
}

}  // namespace

void AddPushRoutes(Router& router, Context& context) {
  // The cascade ties the row to the account: deleting the user removes it.
  context.Db.Script(R"(
    CREATE TABLE IF NOT EXISTS push_identities (
      user_id INTEGER PRIMARY KEY REFERENCES users ON DELETE CASCADE,
      identity TEXT NOT NULL);
  )");
  router.Add({"POST", "/api/user/extInfo", Access::Session, StoreIdentity});
}

}  // namespace server
