#pragma once

#include <optional>
#include <string>

#include "backend/analytics/StatsEventPack.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

/// Collects events on the disk and sends them to the game server in batches. A batch that was not delivered is sent
/// again with the next event, or at the next start.
class VortelaAnalyticsImpl : public engine::Component {
 public:
  static constexpr const char* CACHE_FILE_NAME = "vortela_events.bytes";
  static constexpr const char* REPORTING_FILE_NAME = "vortela_events_reporting.bytes";

  void LogEvent(const std::string& name, const EventParams& parameters);

 private:
  void OnCreate() override { LoadCached(); }
  void LoadCached();
  void SaveToCache() const;
  bool ShouldReportNow() const;
  engine::Task<> ReportToServerIfNeed();

  StatsEventPack _cachedEvents;
  std::optional<StatsEventPack> _reportingEvents;
  bool _reporting = false;
};
