// What players write to us: signed entries for the feedback service, and ratings for the game server.

#include "server/routes/Routes.h"

namespace server {
namespace {

// Exactly the length of an MD5 in hexadecimal: 16 bytes with two digits each.
constexpr size_t MAX_SIGNATURE_BYTES = 32;
constexpr size_t MAX_COMMENT_BYTES = 8 * 1024;
constexpr int MAX_STARS = 5;
/// Anybody may write, and the server often lives in the player's own data folder.
constexpr int64_t KEPT_ROWS = 1000;

// Stores an entry whole, as JSON text, once its signature matches. The signed text is the time as
// JSON prints it, followed directly by the key: with the time 1700 and the key k it is the MD5 of
// 1700k, in lowercase.
Response InsertEntry(Context& context, const Request& request) {
  const Json entry = request.JsonBody();
  const Json time = entry.value("time", Json());
  const std::string signature = TextMember(entry, "signature", MAX_SIGNATURE_BYTES);
  if (!time.is_number_integer() || signature != Tokens::Md5(time.dump() + context.Settings.FeedbackMd5Key)) {
    throw Refusal(Status::Forbidden, "the signature does not match");
  }
  context.Db.Run("INSERT INTO feedback (received_at, entry) VALUES (?, ?)", context.Now(), entry.dump());
  // Ids rise with each insert, so this keeps the newest rows. With 1500 as the highest id, those
  // up to 500 go.
  context.Db.Run("DELETE FROM feedback WHERE id <= (SELECT MAX(id) FROM feedback) - ?", KEPT_ROWS);
  return Response::Ok();
}

Response InsertRating(Context& context, const Request& request) {
  const Json rating = request.JsonBody();
  const Json stars = rating.value("star", Json());
  // The type is tested first, since comparing JSON of another type with a number would not throw
  // but order them by type. A missing star is null and is refused here.
  if (!stars.is_number_integer() || stars < 1 || stars > MAX_STARS) {
    throw Refusal(Status::BadRequest, "a rating has one to five stars");
  }
  // The route is open, so the user id may be 0 for a caller without a session. NULLIF stores that
  // as NULL, which the reference to users permits, while 0 would name a user.
  context.Db.Run("INSERT INTO ratings (user_id, received_at, stars, content) VALUES (NULLIF(?, 0), ?, ?, ?)",
                 request.UserId, context.Now(), stars.get<int64_t>(), TextMember(rating, "content", MAX_COMMENT_BYTES));
  context.Db.Run("DELETE FROM ratings WHERE id <= (SELECT MAX(id) FROM ratings) - ?", KEPT_ROWS);
  return Response::Ok();
}

}  // namespace

void AddFeedbackRoutes(Router& router, Context& context) {
  context.Db.Script(R"(
    CREATE TABLE IF NOT EXISTS feedback (
      id INTEGER PRIMARY KEY,
      received_at INTEGER NOT NULL,
      entry TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS ratings (
      id INTEGER PRIMARY KEY,
      user_id INTEGER REFERENCES users ON DELETE CASCADE,
      received_at INTEGER NOT NULL,
      stars INTEGER NOT NULL,
      content TEXT NOT NULL);
  )");
  router.Add({"POST", "/feedback/api/v2/feedbackinsert", Access::Open, InsertEntry});
  router.Add({"POST", "/api/feedback", Access::Open, InsertRating});
}

}  // namespace server
