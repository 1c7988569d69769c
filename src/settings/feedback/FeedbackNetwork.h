#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Handle.h"
#include "platform/HttpRequest.h"

class PictureCell;

/// The client of the feedback service and of the file service that holds its pictures. Every operation ends in exactly
/// one callback, in a later frame; nothing is retried.
class FeedbackNetwork {
 public:
  using Done = std::function<void(bool ok)>;
  /// The text is empty unless `ok`.
  using Answer = std::function<void(bool ok, const std::string& text)>;

  static constexpr int CODE_FILE_NOT_UPLOAD = 41104;
  static constexpr int CODE_TOKEN_EXPIRED = 10217;

  static std::string FEEDBACK_URL();
  /// Of the file service's operations.
  static std::string FEEDBACK_BASE_URL();

  /// Sends one feedback entry.
  static void UploadData(std::string body, Done callback);
  /// The answer's text is the upload token. An empty `uid` is sent as null.
  static void GetTokenFromServer(const std::string& uid, const std::string& apiKey, const std::string& pkgName,
                                 Answer callback);
  /// Makes sure that the file service holds the picture, and sets its `Url`. When the service turns the token down,
  /// `onTokenExpired` runs before the callback.
  static void UploadImage(engine::Handle<PictureCell> picture, std::string token, Done callback,
                          std::function<void()> onTokenExpired = {});

  /// To the feedback service. Only status 200 is a success.
  static void POST(std::string body, Answer callback);
  /// To an operation of the file service.
  static void POST(const std::string& method, std::string body, Answer callback);
  static void POST(const std::string& method, std::vector<platform::FormPart> sections, Answer callback);
};
