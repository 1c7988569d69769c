#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "platform/Json.h"

namespace platform {

/// App analytics, crash reports, remote configuration and push messages, behind one bootstrap.
/// Callbacks and events come on the main thread, in a later frame.
class CloudServices {
 public:
  using Texts = std::map<std::string, std::string>;

  virtual ~CloudServices() = default;

  virtual void CheckDependencies(std::function<void(bool isAvailable)> done) = 0;

  /// `parameters` is null, or an object of texts and numbers.
  virtual void LogEvent(const std::string& name, const Json& parameters) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void GetInstanceId(std::function<void(std::string)> done) = 0;

  virtual void SetCrashUserId(const std::string& id) = 0;
  virtual void SetCrashKey(const std::string& key, const std::string& value) = 0;

  virtual void SetConfigDefaults(Texts defaults) = 0;
  virtual void SetMinimumFetchInterval(int64_t milliseconds, std::function<void()> done) = 0;
  /// `done` runs whether or not the fetch succeeded.
  virtual void FetchAndActivate(std::function<void()> done) = 0;
  /// The remote value, else the default, else nothing.
  virtual std::optional<std::string> GetConfig(const std::string& key) const = 0;

  /// Leads to OnToken.
  virtual void EnableTokenRegistration() = 0;
  /// `done` runs only on success.
  virtual void GetPushToken(std::function<void(std::string)> done) = 0;
  engine::Event<std::string> OnToken;
  /// The data of a message that the player opened.
  engine::Event<Texts> OnMessage;
};

CloudServices& Cloud();

}  // namespace platform
