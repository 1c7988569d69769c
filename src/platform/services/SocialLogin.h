#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Json.h"

namespace platform {

struct SocialAccessToken {
  std::string UserId;
  /// Never log it.
  std::string Token;
};

struct GraphAnswer {
  /// Empty on success.
  std::string Error;
  Json Result;
};

/// The social network's login, profile queries and app events. Callbacks come on the main thread, in a later frame.
class SocialLogin {
 public:
  virtual ~SocialLogin() = default;

  virtual std::string AppId() const = 0;
  virtual bool IsInitialized() const = 0;
  virtual void Initialize(std::function<void()> done) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(const std::string& name, const Json& parameters) = 0;

  /// Answers nothing when the player cancels or the login fails.
  virtual void LogInWithPublishPermissions(std::function<void(std::optional<SocialAccessToken>)> done) = 0;
  virtual void Query(const std::string& method, const std::string& path, std::function<void(GraphAnswer)> done) = 0;
  virtual void LogOut() = 0;
};

SocialLogin& Social();

}  // namespace platform
