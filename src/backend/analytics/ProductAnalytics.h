#pragma once

#include <string>

#include "backend/analytics/EventParams.h"
#include "engine/tasks/Task.h"

namespace platform {
struct AttributionRecord;
}

/// The product-analytics service as the game uses it. Where the platform has none, it does nothing and answers "".
class ProductAnalytics {
 public:
  static void StartHook();

  static void LogEvent(const std::string& eventName, const EventParams& properties);
  /// Sets it as a super property too.
  static void SetUserProperty(const std::string& key, const platform::Json& value);
  static void SetSuperProperties(const std::string& key, const platform::Json& value);
  static std::string GetDistinctId();
  static std::string GetAppId();
  static std::string GetDeviceId();

  static void OnTokenReceived(const std::string& token);
  /// Takes the extras of a push message that the player opened.
  static void OnMessageReceived(const std::string& extras);
  static void TrackAttribution(const platform::AttributionRecord& record);

 private:
  static engine::Task<> AddUserProperty();
};
