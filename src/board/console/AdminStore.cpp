/*
 * Talks to the level console over HTTP and turns its JSON answers into folders and levels. A
 * folder or level operation passes CheckValid, then BeginGuarded marks the store as busy and wraps
 * the caller's callback, and the request goes through Send, which follows redirects. On the way
 * back the wrapped handler clears the busy mark, lets a reader parse the body and reports success
 * only if both status and parsing held. ProjectCode must be set and Login must have stored a token
 * before those operations do anything.
 */
#include "board/console/AdminStore.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/HttpClient.h"
#include "platform/Json.h"
#include "platform/OutsideJson.h"
#include "platform/Preferences.h"
#include "platform/SettingsStore.h"

namespace Brisko::Scripts::Admin {
namespace {

using nlohmann::json;

constexpr const char* DEFAULT_BASE_URL = "https://levels.zandorell.example/api/";
constexpr const char* TOKEN_HEADER = "X-QKX-USER-TOKEN";
constexpr const char* JSON_TYPE = "application/json";
constexpr const char* BYTES_TYPE = "application/octet-stream";
constexpr double TIMEOUT_SECONDS = 8;
constexpr double FORM_TIMEOUT_SECONDS = 10;
constexpr int MAX_REDIRECTS = 5;
constexpr int STATUS_OK = 200;
constexpr int STATUS_SEE_OTHER = 303;
constexpr int STATUS_UNAUTHORIZED = 401;

// The path is appended as it stands, so it must not begin with a slash: "v1/user/login" lands
// right behind the "/api/" that ends the base.
std::string FullUrl(const std::string& url) {
  return url.starts_with("http") ? url : AdminStore::EDITOR_BASE_URL() + url;
}

// Callbacks are optional. Calling an empty std::function would throw, hence the test here and in
// the overload below.
void Report(const AdminStore::Done& callback, bool ok) {
  if (callback) callback(ok);
}

void Report(const AdminStore::Answered& callback, bool ok, const std::string& answer) {
  if (callback) callback(ok, answer);
}

// Only status 200 counts as success. Any other status, even another 2xx, is reported as a failure
// with its body dropped.
void Report(const AdminStore::Answered& callback, const platform::HttpResponse& response) {
  const bool ok = response.Status == STATUS_OK;
  Report(callback, ok, ok ? response.Body : "");
}

/// Whether `read` got through the answer.
bool TryRead(const std::function<void(const std::string&)>& read, const std::string& answer) {
  try {
    // An empty reader counts as success, which the uploads that ignore their answer rely on. A
    // missing key or a value of the wrong type throws a json::exception and ends as false; other
    // exceptions pass through.
    if (read) read(answer);
    return true;
  } catch (const json::exception&) {
    return false;
  }
}

/// The request that a redirect asks for. Nothing when it would give up TLS, or carry a body to another host.
std::optional<platform::HttpRequest> Redirected(platform::HttpRequest request, const platform::HttpResponse& response) {
  if (request.Url.starts_with("https:") && !response.Location.starts_with("https:")) return std::nullopt;
  // A 303 asks for the result to be fetched from elsewhere, so this starts from a default request
  // and drops the body, form and headers. It has to come before the next test, which must judge
  // the method of the new request and not that of the old one.
  if (response.Status == STATUS_SEE_OTHER) request = {.Url = request.Url, .TimeoutSeconds = request.TimeoutSeconds};
  if (request.Method != "GET" && !platform::IsSameOrigin(request.Url, response.Location)) return std::nullopt;
  request.Url = response.Location;
  return request;
}

}  // namespace

std::string AdminStore::EDITOR_BASE_URL() { return platform::Settings().GetString(BASE_URL_SETTING, DEFAULT_BASE_URL); }

AdminStore& AdminStore::Instance() {
  // Built on the first call and kept until the program exits, because request callbacks capture
  // `this` and may run long after the call that made them.
  static AdminStore instance;
  return instance;
}

std::string AdminStore::Token() { return platform::Prefs().GetString(UserDataKeys::AdminToken); }

void AdminStore::SetToken(std::string token) {
  platform::Prefs().SetString(UserDataKeys::AdminToken, std::move(token));
}

// Does not pass CheckValid, since there is no token yet and no project is needed. The answer is
// the console's JSON only after a real login; for a user who is already logged in it is a plain
// message, so callers must not parse it blindly.
void AdminStore::Login(const std::string& email, const std::string& password, Answered callback) {
  if (IsLoggedIn()) return Report(callback, true, "Already logged in");
  if (email.empty() || password.empty()) return Report(callback, false, "Email or Password cannot be empty");
  const std::string credentials = platform::ToText({{"mail", email}, {"password", password}});
  POST("v1/user/login", credentials, [callback](bool ok, const std::string& answer) {
    const auto storeToken = [](const std::string& text) {
      SetToken(platform::ParseOutsideJson<json>(text).at("user").at("token"));
    };
    // The order matters: the token is read only from a successful answer, and IsLoggedIn is asked
    // after it was stored, so an empty token in the answer also ends as a failure.
    ok = ok && TryRead(storeToken, answer) && IsLoggedIn();
    Report(callback, ok, ok ? answer : "");
  });
}

void AdminStore::DownloadFolders(Done callback, bool force) {
  if (!CheckValid()) return;
  // An empty list does not count as present, so a project without folders is fetched again on each
  // call.
  if (!force && AdminFolders && !AdminFolders->empty()) return Report(callback, true);
  // BeginGuarded runs while the arguments are evaluated, so the store is already busy when the
  // request leaves.
  GET(fmt::format("v1/{0}/folder", platform::EscapeUrl(ProjectCode)),
      BeginGuarded(callback, [this](const std::string& answer) {
        // The list is replaced only after the whole answer was read; if reading throws, the former
        // folders stay.
        AdminFolders = ReadFolders(platform::ParseOutsideJson<json>(answer).at("folders"));
      }));
}

void AdminStore::DownloadPuzzles(std::shared_ptr<AdminFolder> folder, Done callback, bool force) {
  if (!CheckValid()) return;
  if (!folder) return Report(callback, false);
  if (!force && !folder->AdminPuzzles.empty()) return Report(callback, true);
  GET(FolderPath(folder->Id) + "?pn=1&ps=999", BeginGuarded(callback, [folder](const std::string& answer) {
        folder->AdminPuzzles = ReadPuzzles(platform::ParseOutsideJson<json>(answer).at("data"));
        // DownloadPuzzleData and UploadPuzzle build their paths from FolderId, so it is filled in
        // from the folder that was asked for.
        for (const auto& puzzle : folder->AdminPuzzles) puzzle->FolderId = folder->Id;
      }));
}

void AdminStore::DownloadPuzzleData(std::shared_ptr<AdminPuzzle> puzzle, Done callback) {
  if (!CheckValid()) return;
  if (!puzzle) return Report(callback, false);
  // The body is kept unparsed, so the status alone decides whether this succeeded.
  GET(fmt::format("{}/{}/data", FolderPath(puzzle->FolderId), puzzle->Id),
      BeginGuarded(callback, [puzzle](const std::string& answer) { puzzle->PuzzleData = answer; }));
}

void AdminStore::UploadPuzzle(std::shared_ptr<AdminPuzzle> puzzle, Done callback) {
  if (!CheckValid()) return;
  if (!puzzle) return Report(callback, false);
  const std::string record = AdminPuzzleFormatter::Serialize(*puzzle);
  const Bytes bytes(record.begin(), record.end());
  if (puzzle->Id != 0) {
    PUT(fmt::format("{}/{}", FolderPath(puzzle->FolderId), puzzle->Id), bytes, BeginGuarded(callback));
    return;
  }
  // Storing the new id turns the next upload of the same object into a replacement: after an
  // answer with id 42, it is a PUT to a path that ends in "/puzzle/42".
  POST(FolderPath(puzzle->FolderId), bytes, BeginGuarded(callback, [puzzle](const std::string& answer) {
         puzzle->Id = platform::ParseOutsideJson<json>(answer).at("puzzle").at("id");
       }));
}

void AdminStore::UploadPuzzleWithResources(std::optional<Form> formData, int folderId, int puzzleId, Done callback) {
  if (!CheckValid()) return;
  if (!formData) return Report(callback, false);
  // An id of 0 creates a level. With folder 7 and level 12 the path ends in
  // "/folder/7/puzzle/updateByFiles/12".
  const std::string action = puzzleId == 0 ? "/createByFiles" : fmt::format("/updateByFiles/{}", puzzleId);
  SendPostRequest(FolderPath(folderId) + action, *std::move(formData), BeginGuarded(callback));
}

std::shared_ptr<AdminFolder> AdminStore::GetFolderById(int folderId) const {
  // Null means either that no folders were downloaded yet or that none has this id.
  if (!AdminFolders) return nullptr;
  const auto found = std::ranges::find(*AdminFolders, folderId, &AdminFolder::Id);
  return found == AdminFolders->end() ? nullptr : *found;
}

AdminStore::Answered AdminStore::BeginGuarded(Done callback, AnswerReader read) {
  _isLoading = true;
  return [this, callback, read](bool ok, const std::string& answer) {
    // Cleared before the reader and the callback run, so that the callback can start the next
    // guarded operation at once; otherwise CheckValid would drop it.
    _isLoading = false;
    Report(callback, ok && TryRead(read, answer));
  };
}

std::string AdminStore::FolderPath(int folderId) const {
  // The project code is free text inside a path and must be escaped; the folder id is a number and
  // needs no escaping.
  return fmt::format("v1/{0}/folder/{1}/puzzle", platform::EscapeUrl(ProjectCode), folderId);
}

void AdminStore::GET(const std::string& url, Answered callback) {
  SendRequest("GET", url, {}, "", std::move(callback));
}

void AdminStore::GET(const std::string& url, AnsweredBytes callback) {
  GET(url, [callback](bool ok, const std::string& answer) {
    if (callback) callback(ok, Bytes(answer.begin(), answer.end()));
  });
}

void AdminStore::POST(const std::string& url, const std::string& json, Answered callback) {
  SendRequest("POST", url, json, JSON_TYPE, std::move(callback));
}

void AdminStore::POST(const std::string& url, const Bytes& bytes, Answered callback) {
  SendRequest("POST", url, {bytes.begin(), bytes.end()}, BYTES_TYPE, std::move(callback));
}

void AdminStore::PUT(const std::string& url, const Bytes& bytes, Answered callback) {
  SendRequest("PUT", url, {bytes.begin(), bytes.end()}, BYTES_TYPE, std::move(callback));
}

void AdminStore::SendPostRequest(const std::string& url, Form form, Answered callback) {
  Send({.Method = "POST", .Url = FullUrl(url), .Form = std::move(form), .TimeoutSeconds = FORM_TIMEOUT_SECONDS},
       MAX_REDIRECTS, [callback](const platform::HttpResponse& response) { Report(callback, response); });
}

void AdminStore::SendRequest(const char* method, const std::string& url, std::string body, const char* type,
                             Answered callback) {
  platform::HttpRequest request{
      .Method = method, .Url = FullUrl(url), .Body = std::move(body), .TimeoutSeconds = TIMEOUT_SECONDS};
  // GET passes an empty body and an empty type, so it sends no Content-Type.
  if (!request.Body.empty()) request.SetHeader("Content-Type", type);
  Send(std::move(request), MAX_REDIRECTS, [this, callback](const platform::HttpResponse& response) {
    // Runs before the report, so the caller's callback already finds the store logged out.
    if (response.Status == STATUS_UNAUTHORIZED) OnTokenError();
    Report(callback, response);
  });
}

void AdminStore::Send(platform::HttpRequest request, int redirectsLeft,
                      std::function<void(platform::HttpResponse)> done) {
  // The token goes onto a copy made for this hop. `request` stays without it and is what
  // Redirected builds on, so a redirect to another origin cannot carry the token along.
  platform::HttpRequest withToken = request;
  if (IsLoggedIn() && platform::IsSameOrigin(request.Url, EDITOR_BASE_URL()))
    withToken.SetHeader(TOKEN_HEADER, Token());
  platform::Http().Send(std::move(withToken), [this, request, redirectsLeft, done](platform::HttpResponse response) {
    // Starting from 5 redirects, at most six requests are sent. When none are left, or Redirected
    // refuses, the redirect answer itself goes to `done`; a status such as 302 is not 200 and is
    // then reported as a failure.
    const auto next = !response.Location.empty() && redirectsLeft > 0 ? Redirected(request, response) : std::nullopt;
    if (next) {
      Send(*next, redirectsLeft - 1, done);
    } else {
      done(std::move(response));
    }
  });
}

void AdminStore::OnTokenError() {
  // Erased before the callback runs, so that the callback may call Login without being told that
  // it is already logged in.
  SetToken("");
  if (_tokenErrorCallbcak) _tokenErrorCallbcak();
}

}  // namespace Brisko::Scripts::Admin
