#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/analytics/EventParams.h"

/// One event of the in-house log.
struct StatsEvent {
  std::string CliVer;
  int64_t CreatedAt = 0;
  std::string EventType;
  EventParams Parameters;
};

/// A batch of events. Its JSON form is the same on the disk and on the way to the server.
struct StatsEventPack {
  /// None for a text that is not a pack.
  static std::optional<StatsEventPack> Parse(const std::string& text);
  platform::Json ToJson() const;

  /// When it was last sent.
  int64_t ClientTimestamp = 0;
  std::vector<StatsEvent> Events;
  /// Lets the server recognise a batch that comes twice. Empty until the first event.
  std::string Uuid;
};
