// The pictures that come with feedback. A file is known by its MD5 alone; the name that a client gives it is dropped.

#include "server/routes/Routes.h"

namespace server {
namespace {

// The values of "ret".
constexpr int DONE = 0;
constexpr int TOKEN_EXPIRED = 10217;
constexpr int FILE_NOT_UPLOADED = 41104;

// A token issued at second 1000 expires at 4600: it is accepted at 4599 and refused at 4600.
constexpr int64_t TOKEN_SECONDS = 3600;
constexpr size_t MAX_FIELD_BYTES = 256;
constexpr size_t MAX_UPLOAD_BYTES = 31 << 20;
/// Beyond this the oldest files go.
constexpr int64_t KEPT_BYTES = 256 << 20;

// The HTTP status stays OK even for a failure that the client is meant to handle. It reads the
// outcome from "ret".
Response Code(int ret) { return Response::Ok({{"ret", ret}}); }

Response Data(const char* name, const std::string& value) {
  return Response::Ok({{"ret", DONE}, {"data", {{name, value}}}});
}

// Repeats the host that the client itself called, so the address follows whatever name and port it
// used.
Response AddressOf(const std::string& md5, const Request& request) {
  return Data("url", "http://" + request.Header("host") + "/files/" + md5);
}

// The table holds only hashes, so the token is hashed before the lookup. The time test is needed
// because expired rows stay until the next token is issued.
bool IsValidToken(Context& context, const std::string& token) {
  return context.Db
      .Query("SELECT 1 FROM upload_tokens WHERE hash = ? AND expires_at > ?", Tokens::Hash(token), context.Now())
      .Next();
}

// First step of an upload. The signed text is the uid, the key and the pkg in that order, with
// nothing between them: u1, k and p are signed as the MD5 of u1kp.
Response IssueToken(Context& context, const Request& request) {
  const Json body = request.JsonBody();
  const auto member = [&](const char* name) { return TextMember(body, name, MAX_FIELD_BYTES); };
  if (member("signature") != Tokens::Md5(member("uid") + context.Settings.FeedbackApiKey + member("pkg"))) {
    throw Refusal(Status::Forbidden, "the signature does not match");
  }
  const std::string token = context.Secrets.Create();
  context.Db.Run("DELETE FROM upload_tokens WHERE expires_at <= ?", context.Now());
  context.Db.Run("REPLACE INTO upload_tokens (hash, expires_at) VALUES (?, ?)", Tokens::Hash(token),
                 context.Now() + TOKEN_SECONDS);
  // The clear token leaves only in this answer. It cannot be read back from the stored hash.
  return Data("token", token);
}

// Asks by MD5 whether the file is here already. If so, the client gets its address and can skip
// the upload; if not, FILE_NOT_UPLOADED tells it to go on to Upload with the same token.
Response PreUpload(Context& context, const Request& request) {
  const Json body = request.JsonBody();
  if (!IsValidToken(context, TextMember(body, "token", MAX_FIELD_BYTES))) return Code(TOKEN_EXPIRED);
  const std::string md5 = TextMember(body, "md5", MAX_FIELD_BYTES);
  const bool isHeld = context.Db.Query("SELECT 1 FROM files WHERE md5 = ?", md5).Next();
  return isHeld ? AddressOf(md5, request) : Code(FILE_NOT_UPLOADED);
}

Response Upload(Context& context, const Request& request) {
  if (!request.Form.contains("file") || !request.Form.contains("token")) {
    throw Refusal(Status::BadRequest, "an upload needs a file and a token");
  }
  if (!IsValidToken(context, request.Form.at("token"))) return Code(TOKEN_EXPIRED);
  const std::string& bytes = request.Form.at("file");
  const std::string md5 = Tokens::Md5(bytes);
  // Bytes that are already held keep their old row and id, so sending them again does not make
  // them newer for the clean-up below. The cast to a blob makes length() count bytes and not
  // characters.
  context.Db.Run("INSERT OR IGNORE INTO files (md5, bytes) VALUES (?, CAST(? AS BLOB))", md5, bytes);
  // Sums the sizes from the newest file backwards and deletes each file at which the sum passes
  // the limit. Ten files of 30 MiB give 30, 60 and so on up to 240, 270 and 300, so the two oldest
  // go. A file just added has the highest id and is the last to be dropped.
  context.Db.Run(R"(
    DELETE FROM files WHERE id IN (
      SELECT id FROM (SELECT id, SUM(length(bytes)) OVER (ORDER BY id DESC) AS total FROM files) WHERE total > ?)
  )",
                 KEPT_BYTES);
  return AddressOf(md5, request);
}

Response Download(Context& context, const Request& request) {
  Statement file = context.Db.Query("SELECT bytes FROM files WHERE md5 = ?", request.Arguments.at("md5"));
  if (!file.Next()) throw Refusal(Status::NotFound, "there is no such file");
  // No type is stored with a file, so each one is served as plain bytes.
  return {.Body = file.Text(0), .ContentType = "application/octet-stream"};
}

}  // namespace

void AddFileRoutes(Router& router, Context& context) {
  context.Db.Script(R"(
    CREATE TABLE IF NOT EXISTS upload_tokens (
      hash TEXT PRIMARY KEY,
      expires_at INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS files (
      id INTEGER PRIMARY KEY,
      md5 TEXT NOT NULL UNIQUE,
      bytes BLOB NOT NULL);
  )");
  router.Add({"POST", "/files/api/v1/token", Access::Open, IssueToken});
  router.Add({"POST", "/files/api/v1/preUpload", Access::Open, PreUpload});
  router.Add({"POST", "/files/api/v1/upload", Access::Open, Upload, MAX_UPLOAD_BYTES});
  router.Add({"GET", "/files/{md5}", Access::Open, Download});
}

}  // namespace server
