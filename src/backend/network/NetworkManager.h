#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>

#include "core/IGameManager.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "platform/HttpRequest.h"
#include "platform/Json.h"

/// How a request to the game server ended.
struct ServerAnswer {
  static constexpr int STATUS_OK = 200;
  static constexpr int STATUS_BAD_REQUEST = 400;

  bool IsOk() const { return Status == STATUS_OK; }
  /// The answer's object "payload". Empty when the request failed or there is no such object.
  nlohmann::json Payload() const;

  /// 0 when no answer came.
  int Status = 0;
  std::string Text;
};

/// The one client of the game server. Every request ends in its callback, in a later frame; nothing is retried.
/// A `url` is a path below the server's base address, or a full address when it begins with "http".
class NetworkManager : public engine::Component, public IGameManager {
 public:
  using StatusCallback = std::function<void(int status, const std::string& text)>;
  /// `ok` is true for status 200 only.
  using Callback = std::function<void(bool ok, const std::string& text)>;

  void Startup() override;

  /// `body` is JSON text, or empty for none.
  void SendRequest(const std::string& method, const std::string& relativeUrl, std::string body,
                   StatusCallback callback);

  void GET(const std::string& url, Callback callback);
  /// A null or empty `json` sends no body.
  void POST(const std::string& url, const platform::Json& json, Callback callback = {});
  /// A null `body` sends none.
  void PUT(const std::string& url, const platform::Json& body, Callback callback = {});
  void DELETE(const std::string& url, Callback callback = {});

  engine::Task<ServerAnswer> GetAsync(std::string url);
  engine::Task<ServerAnswer> PostAsync(std::string url, platform::Json json);
  engine::Task<ServerAnswer> PUTAsync(std::string url, platform::Json body);

  /// "offline", "mobile", "wifi" or "other net".
  static std::string GetNetWorkType();

  /// Fetches the description of a data package, such as an OnlineReleasePkg. No failure reaches `callback`.
  template <class T>
  void GETOnlineRelease(const std::string& name, std::function<void(T)> callback) {
    FetchOnlineRelease(name, [callback](const nlohmann::json& package) {
      std::optional<T> converted;
      try {
        converted = package.get<T>();
      } catch (const nlohmann::json::exception&) {
        return;
      }
      callback(std::move(*converted));
    });
  }

  /// Downloads into the data folder, and keeps the file only if its size and digest are right. Throws when cancelled.
  engine::Task<bool> DownloadFileAsync(std::string url, uint32_t size, std::string md5, std::string destPath,
                                       std::stop_token cancellationToken = {});

 private:
  void AddHeaders(platform::HttpRequest& request) const;
  engine::Task<ServerAnswer> SendAsync(std::string method, std::string url, std::string body);
  void FetchOnlineRelease(const std::string& name, std::function<void(const nlohmann::json&)> onPackage);

  std::string _googleAdid;
};
