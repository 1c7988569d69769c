/*
 * Sends JSON and form requests to two services and turns every outcome, failures included, into
 * one callback. The `POST` overloads choose the service and all end in `Send`. For the file
 * service, `Ask` wraps such a callback in a task, so that the steps of an upload can be written in
 * sequence. `Store` first asks whether the service already knows the picture and sends the bytes
 * only if it does not. `ReportUrl` and `ReportToken` turn the finished tasks back into callbacks
 * for the public methods.
 */
#include "settings/feedback/FeedbackNetwork.h"

#include <filesystem>
#include <optional>
#include <utility>

#include "core/ProjectConstants.h"
#include "core/utils/DictionaryExtension.h"
#include "core/utils/JsonUtils.h"
#include "core/utils/TextUtils.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"
#include "platform/HttpClient.h"
#include "platform/Json.h"
#include "settings/feedback/PictureCell.h"

using namespace engine;
using nlohmann::json;
using platform::FormPart;

namespace {

constexpr int STATUS_OK = 200;
constexpr double TIMEOUT_SECONDS = 10;
constexpr const char* ACCESS = "2";

void Send(platform::HttpRequest request, FeedbackNetwork::Answer callback) {
  request.Method = "POST";
  request.TimeoutSeconds = TIMEOUT_SECONDS;
  // Only JSON requests carry a `Body`. A form is sent without this header, because its multipart
  // type has to name the boundary between the parts.
  if (!request.Body.empty()) request.SetHeader("Content-Type", "application/json");
  platform::Http().Send(std::move(request), [callback](const platform::HttpResponse& response) {
    const bool ok = response.Status == STATUS_OK;
    // The body of an error response is dropped here, so no caller can mistake it for an answer.
    callback(ok, ok ? response.Body : "");
  });
}

/// The file service's answer; an empty object when it failed or is malformed.
template <class Body>
Task<json> Ask(const std::string& method, Body body) {
  // The type of `body` picks the overload: a string is sent as JSON, a list of parts as a form.
  // The success flag can be ignored, since a failure comes with an empty text, which is no JSON
  // and so becomes the empty object.
  const Promise<json> answer;
  FeedbackNetwork::POST(method, std::move(body), [answer](bool, const std::string& text) {
    answer.Resolve(JsonUtils::Parse(text).value_or(json::object()));
  });
  return answer.GetTask();
}

/// A text in the answer's "data"; empty when there is none.
std::string DataText(const json& answer, const std::string& name) {
  return DictionaryExtension::Get<std::string>(answer.value("data", json()), name).value_or("");
}

Task<json> PreUpload(const std::string& bytes, const std::string& token) {
  // Sends only the hash of the bytes, by which the service can recognise a picture that it already
  // holds.
  return Ask("preUpload", platform::ToText({{"md5", TextUtils::Md5(bytes)}, {"access", ACCESS}, {"token", token}}));
}

Task<json> Upload(const std::filesystem::path& file, std::string bytes, const std::string& token) {
  // The name alone: the player's folders are none of the service's business.
  std::vector<FormPart> sections;
  sections.push_back({"file", std::move(bytes), file.filename(), "application/octet-stream"});
  sections.push_back({"token", token});
  sections.push_back({"access", ACCESS});
  return Ask("upload", std::move(sections));
}

/// The address at which the file service holds the picture; empty on any failure.
Task<std::string> Store(std::string path, std::string token, std::function<void()> onTokenExpired) {
  // The parameters are taken by value because they are used after the first suspension, when the
  // caller's own may be gone.
  std::optional<std::string> bytes = PictureCell::ReadFile(path);
  if (!bytes) {
    // Nothing has been asked of the network yet, so without this wait the callback would run
    // inside the call to `UploadImage` and not in a later frame.
    co_await NextFrame();
    co_return "";
  }
  const json known = co_await PreUpload(*bytes, token);
  // Four cases follow. 41104 sends the bytes and takes the address from the second answer. 10217
  // reports the expired token and yields an empty text. Any other code, say 0, takes the address
  // from the first answer. An answer without a code, such as the empty object after a failed
  // request, yields an empty text.
  const std::optional<int> code = DictionaryExtension::Get<int>(known, "ret");
  if (code == FeedbackNetwork::CODE_FILE_NOT_UPLOAD) {
    const json stored = co_await Upload(path, std::move(*bytes), token);
    co_return DataText(stored, "url");
  }
  const bool isExpired = code == FeedbackNetwork::CODE_TOKEN_EXPIRED;
  if (isExpired && onTokenExpired) onTokenExpired();
  co_return code && !isExpired ? DataText(known, "url") : "";
}

Task<> ReportUrl(Task<std::string> storing, Handle<PictureCell> picture, FeedbackNetwork::Done callback) {
  const std::string url = co_await storing;
  // The handle is tested after the wait, because the player may have deleted the cell in the
  // meantime. The upload then counts as failed, but the callback still runs.
  const bool ok = picture && !url.empty();
  if (ok) picture->Url = url;
  callback(ok);
}

Task<> ReportToken(Task<json> asking, FeedbackNetwork::Answer callback) {
  const json answer = co_await asking;
  const std::string token = DataText(answer, "token");
  callback(!token.empty(), token);
}

}  // namespace

std::string FeedbackNetwork::FEEDBACK_URL() { return ProjectConstants::FEEDBACK_SERVICE_URL + "api/v2/feedbackinsert"; }

// Ends in a slash, as `POST` appends the bare name of the operation.
std::string FeedbackNetwork::FEEDBACK_BASE_URL() { return ProjectConstants::FILE_SERVICE_URL + "api/v1/"; }

void FeedbackNetwork::UploadData(std::string body, Done callback) {
  POST(std::move(body), [callback](bool ok, const std::string&) { callback(ok); });
}

void FeedbackNetwork::GetTokenFromServer(const std::string& uid, const std::string& apiKey, const std::string& pkgName,
                                         Answer callback) {
  // The signature covers the id, the key and the package in this order and without separators.
  // With an empty id, "uid" is null but the hash is simply that of the key and the package.
  const platform::Json body = {
      {"uid", platform::TextOrNull(uid)}, {"signature", TextUtils::Md5(uid + apiKey + pkgName)}, {"pkg", pkgName}};
  ReportToken(Ask("token", platform::ToText(body)), std::move(callback));
}

void FeedbackNetwork::UploadImage(Handle<PictureCell> picture, std::string token, Done callback,
                                  std::function<void()> onTokenExpired) {
  // The cell is read at once, so it must be alive when this is called. It may disappear later.
  ReportUrl(Store(picture->LocalPath, std::move(token), std::move(onTokenExpired)), picture, std::move(callback));
}

void FeedbackNetwork::POST(std::string body, Answer callback) {
  Send({.Url = FEEDBACK_URL(), .Body = std::move(body)}, std::move(callback));
}

void FeedbackNetwork::POST(const std::string& method, std::string body, Answer callback) {
  Send({.Url = FEEDBACK_BASE_URL() + method, .Body = std::move(body)}, std::move(callback));
}

void FeedbackNetwork::POST(const std::string& method, std::vector<FormPart> sections, Answer callback) {
  Send({.Url = FEEDBACK_BASE_URL() + method, .Form = std::move(sections)}, std::move(callback));
}
