/*
 * Sends requests to the game server and hands back their status and text, by callback or as a
 * task. The methods named after HTTP verbs and their task forms lead to SendRequest, which
 * completes the address, adds the headers and passes the request to the platform's client.
 * DownloadFileAsync goes to that client directly, so its requests carry none of the headers set in
 * AddHeaders. The advertising id is shared state that Startup asks for and later requests send.
 */
#include "backend/network/NetworkManager.h"

#include "backend/WhileAlive.h"
#include "backend/account/AccountManager.h"
#include "backend/network/WebRequestExtension.h"
#include "core/Managers.h"
#include "core/ProjectConstants.h"
#include "core/utils/IoUtils.h"
#include "core/utils/JsonUtils.h"
#include "platform/Application.h"
#include "platform/DeviceProfile.h"
#include "platform/HttpClient.h"
#include "platform/services/AttributionService.h"

namespace {

constexpr double TIMEOUT_SECONDS = 10;

// Json counts null, {} and [] as empty, so each of them gives no body.
std::string BodyText(const platform::Json& json) { return json.empty() ? "" : platform::ToText(json); }

NetworkManager::StatusCallback ReportingOk(NetworkManager::Callback callback) {
  // An empty callback must stay empty. Wrapped in the lambda it would pass the check in
  // SendRequest and then throw when called.
  if (!callback) return {};
  return [callback](int status, const std::string& text) { callback(status == ServerAnswer::STATUS_OK, text); };
}

}  // namespace

nlohmann::json ServerAnswer::Payload() const {
  const std::optional<nlohmann::json> body = JsonUtils::Parse(Text);
  const nlohmann::json payload = IsOk() && body ? body->value("payload", nlohmann::json()) : nlohmann::json();
  // A payload of another kind, such as null or a list, becomes an empty object, so callers can
  // look up members without checking the kind first.
  return payload.is_object() ? payload : nlohmann::json::object();
}

void NetworkManager::Startup() {
  engine::Log::Info("Network Manager starting...");
  // The id arrives through a callback and startup does not wait for it. Until then _googleAdid is
  // empty, and requests go out without that header.
  platform::Attribution().GetAdvertisingId(WhileAlive(this, [this](std::string id) { _googleAdid = std::move(id); }));
  _status = ManagerStatus::Started;
}

void NetworkManager::SendRequest(const std::string& method, const std::string& relativeUrl, std::string body,
                                 StatusCallback callback) {
  platform::HttpRequest request{.Method = method, .Body = std::move(body), .TimeoutSeconds = TIMEOUT_SECONDS};
  request.Url = relativeUrl.starts_with("http") ? relativeUrl : ProjectConstants::SERVER_BASE_URL + relativeUrl;
  // Must follow the address and the body, because AddHeaders reads both to decide which headers
  // apply.
  AddHeaders(request);
  platform::Http().Send(std::move(request), WhileAlive(this, [callback](const platform::HttpResponse& response) {
                          if (callback)
                            engine::Guarded("Server answer", [&] { callback(response.Status, response.Body); });
                        }));
}

void NetworkManager::AddHeaders(platform::HttpRequest& request) const {
  const std::string& system = platform::Device().OperatingSystem;
  const std::string firstWord = system.substr(0, system.find(' '));
  // From "iPhone OS 17.0" the first word is "iPhone" and the last "17.0". Without a space rfind
  // gives npos, which plus 1 wraps to 0, so both words are the whole text.
  const std::string lastWord = system.substr(system.rfind(' ') + 1);
  const std::string region = platform::EscapeUrl(platform::Device().Region);
  const auto set = [&](std::string_view name, std::string_view value) {
    WebRequestExtension::SafeSetRequestHeader(request, name, value);
  };

  // The server knows this header by its misspelt name.
  set("Accept-Encording", "gzip");
  set("X-COUNTRY", region.empty() ? "unknown" : region);
  set("X-CLIENT", (firstWord == "iPhone" ? "iOS" : firstWord) + "/" + platform::Application::VERSION);
  set("X-OS", platform::EscapeUrl(lastWord));
  set("X-DEVICE-AD-ID", platform::Attribution().DeviceId());
  set("X-GOOGLE-ID", _googleAdid);
  // A request may carry a full address on another host, so the session token is set only when the
  // address shares the server's origin.
  if (platform::IsSameOrigin(request.Url, ProjectConstants::SERVER_BASE_URL)) {
    set("X-QKX-SESSION-TOKEN", Managers::Account->UserToken());
  }
  if (!request.Body.empty()) set("Content-Type", "application/json");
}

void NetworkManager::GET(const std::string& url, Callback callback) {
  SendRequest("GET", url, "", ReportingOk(std::move(callback)));
}

void NetworkManager::POST(const std::string& url, const platform::Json& json, Callback callback) {
  SendRequest("POST", url, BodyText(json), ReportingOk(std::move(callback)));
}

void NetworkManager::PUT(const std::string& url, const platform::Json& body, Callback callback) {
  // Unlike in POST, an empty object or list is sent as "{}" or "[]" here. Only null leaves the
  // body out.
  SendRequest("PUT", url, body.is_null() ? "" : platform::ToText(body), ReportingOk(std::move(callback)));
}

void NetworkManager::DELETE(const std::string& url, Callback callback) {
  SendRequest("DELETE", url, "", ReportingOk(std::move(callback)));
}

engine::Task<ServerAnswer> NetworkManager::GetAsync(std::string url) { return SendAsync("GET", std::move(url), ""); }

engine::Task<ServerAnswer> NetworkManager::PostAsync(std::string url, platform::Json json) {
  return SendAsync("POST", std::move(url), BodyText(json));
}

engine::Task<ServerAnswer> NetworkManager::PUTAsync(std::string url, platform::Json body) {
  return SendAsync("PUT", std::move(url), platform::ToText(body));
}

// Bridges the callback to a task. The lambda holds a copy of the promise, because this method
// returns before the answer comes. A failed request resolves the task too, with its status, so
// callers have to check IsOk.
engine::Task<ServerAnswer> NetworkManager::SendAsync(std::string method, std::string url, std::string body) {
  const engine::Promise<ServerAnswer> answer;
  SendRequest(method, url, std::move(body), [answer](int status, const std::string& text) {
    answer.Resolve(ServerAnswer{status, text});
  });
  return answer.GetTask();
}

std::string NetworkManager::GetNetWorkType() {
  switch (platform::Device().Network) {
    case platform::Reachability::NotReachable: return "offline";
    case platform::Reachability::CarrierData: return "mobile";
    case platform::Reachability::LocalNetwork: return "wifi";
  }
  return "other net";
}

void NetworkManager::FetchOnlineRelease(const std::string& name, std::function<void(const nlohmann::json&)> onPackage) {
  const bool isPath = name.starts_with("online_release");
  // The name "default" asks for "online_release/default" and reads the member "defaultPackage",
  // while "x" asks for "online_release/x" and reads "x". A name that begins with "online_release"
  // is used as the path itself and also reads "defaultPackage".
  const std::string member = isPath || name == "default" ? "defaultPackage" : name;
  GET(isPath ? name : "online_release/" + name, [member, onPackage](bool ok, const std::string& text) {
    const std::optional<nlohmann::json> body = JsonUtils::Parse(text);
    // The test with contains is false for a body that is no object, and it keeps at from throwing
    // when the member is absent.
    if (ok && body && body->contains(member)) onPackage(body->at(member));
  });
}

// Downloads to the final path, then checks the file there and deletes it unless it is good. The
// texts are taken by value, since the task outlives the call.
engine::Task<bool> NetworkManager::DownloadFileAsync(std::string url, uint32_t size, std::string md5,
                                                     std::string destPath, std::stop_token cancellationToken) {
  const std::string fullPath = IoUtils::PersistentDataPathCombine(destPath);
  platform::HttpRequest request{.Url = std::move(url),
                                .TimeoutSeconds = TIMEOUT_SECONDS,
                                .MaxBytes = size,
                                .FollowRedirects = true,
                                .DownloadTo = fullPath};
  const engine::Promise<int> status;
  const auto id = platform::Http().Send(
      std::move(request), [status](const platform::HttpResponse& response) { status.Resolve(response.Status); });
  co_await engine::Until([&] { return status.IsSettled() || cancellationToken.stop_requested(); });
  // A download that has settled by now counts as finished, even if a stop was requested at the
  // same moment.
  const bool isCancelled = !status.IsSettled();
  if (isCancelled) platform::Http().Cancel(id);

  // Waits for the final status after a cancel as well, so that the file is not deleted while the
  // client may still be writing it.
  const int finalStatus = co_await status.GetTask();
  bool isGood = false;
  if (!isCancelled && finalStatus == ServerAnswer::STATUS_OK)
    isGood = co_await IoUtils::VerificateFile(fullPath, size, md5);
  if (!isGood) IoUtils::DeleteFile(fullPath);
  // Thrown only after the deletion, so a cancelled download leaves no partial file behind.
  if (isCancelled) throw engine::Cancelled();
  co_return isGood;
}
