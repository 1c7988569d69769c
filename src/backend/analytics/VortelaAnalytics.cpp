/*
 * Forwards events to the log component that Initialize adds to the owner. An event logged before
 * that is dropped with a log line.
 */
#include "backend/analytics/VortelaAnalytics.h"

#include "backend/analytics/VortelaAnalyticsImpl.h"
#include "engine/base/Log.h"

void VortelaAnalytics::Initialize(engine::ObjectRef owner) { Impl = owner->Add<VortelaAnalyticsImpl>(); }

void VortelaAnalytics::LogEvent(const std::string& name, const EventParams& parameters) {
  if (!Impl) return engine::Log::Info("VortelaAnalytics not initialized");
  Impl->LogEvent(name, parameters);
}
