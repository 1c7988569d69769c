#pragma once

#include <string>

#include "backend/analytics/EventParams.h"
#include "engine/base/Handle.h"

class VortelaAnalyticsImpl;

/// The entry to the in-house event log.
class VortelaAnalytics {
 public:
  /// Creates the log, which lives as long as `owner`.
  static void Initialize(engine::ObjectRef owner);
  static void LogEvent(const std::string& name, const EventParams& parameters);

 private:
  static inline engine::Handle<VortelaAnalyticsImpl> Impl;
};
