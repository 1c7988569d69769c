#pragma once

#include <string>

#include "backend/analytics/AnalyticsProperties.h"
#include "backend/analytics/EventParams.h"
#include "core/IGameManager.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

struct IapLogInfo;

/// The one entry for analytics: hands each event to the destinations that want it. No failure reaches the caller.
class AnalyticsManager : public engine::Component, public IGameManager {
 public:
  void Startup() override;
  /// Takes effect only before Startup.
  void SetAttributionPreinstallTrackingEnabled(bool enabled) { _preinstallTrackingEnabled = enabled; }

  void LogEvent(const std::string& name, const EventParams& parameters = nullptr);
  void SetUserProperty(const std::string& key, int value);
  void SetUserProperty(const std::string& key, double value);
  void SetUserProperty(const std::string& key, const std::string& value);
  void SetSuperProperties(const std::string& key, const platform::Json& value);

  void LogIapClickEvent(const IapLogInfo& info);
  void LogIapFailEvent(const EventParams& parameters, const IapLogInfo& info);
  void LogIapSuccessEvent(const IapLogInfo& info);
  void LogRevenueEvent(const std::string& name, const EventParams& parameters, double revenue,
                       const std::string& currency, const std::string& iapEnv);

  /// The device's id at the attribution service.
  std::string AttributionId() const;
  /// Counts this launch: the first launch, retention, and the days and streaks of logins.
  void TrackUserLaunchTime();

 private:
  void InitAttribution();
  engine::Task<> TrackAttribution();
  void TrackRetention(int64_t secondsSinceFirstLaunch);
  void CountLoginDay(int64_t lastLaunch);
  static void DoLogIapEvent(const std::string& eventName, const EventParams& parameters, const IapLogInfo& info);
  static void LogAttributionEvent(const std::string& name, const EventParams& parameters);
  static void LogAttributionRevenueEvent(const std::string& name, const EventParams& parameters, double revenue,
                                         const std::string& currency);
  static void LogSocialEvent(const std::string& name, const EventParams& parameters);

  bool _preinstallTrackingEnabled = false;
};
