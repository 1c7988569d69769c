/*
 * Converts a batch of events to JSON and back. ToJson and Parse have to agree on every key, since
 * a pack written to disk by one is read again by the other.
 */
#include "backend/analytics/StatsEventPack.h"

#include <stdexcept>

#include "backend/data/ObjectNumberExtension.h"
#include "platform/OutsideJson.h"

namespace {

/// A time in a damaged file may be a fraction or far beyond 64 bits, and casting that would be undefined.
int64_t Seconds(const platform::Json& value) {
  const std::optional<int64_t> seconds = ObjectNumberExtension::AsLongNumber(value);
  // This type of exception is caught in Parse, so a bad time makes the whole text count as no
  // pack.
  if (!seconds) throw std::out_of_range("not a time");
  return *seconds;
}

}  // namespace

std::optional<StatsEventPack> StatsEventPack::Parse(const std::string& text) {
  try {
    const platform::Json json = platform::ParseOutsideJson(text);
    StatsEventPack pack{Seconds(json.at("clientTimestamp"))};
    // A null uuid leaves Uuid empty, the reverse of what ToJson writes; a missing key throws
    // instead.
    if (!json.at("uuid").is_null()) pack.Uuid = json.at("uuid").get<std::string>();
    // One malformed event rejects the whole pack, not just itself.
    for (const platform::Json& event : json.at("events")) {
      pack.Events.push_back({event.at("cliVer").get<std::string>(), Seconds(event.at("createdAt")),
                             event.at("eventType").get<std::string>(), event.at("params")});
    }
    return pack;
  } catch (const platform::Json::exception&) {
    return std::nullopt;
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

platform::Json StatsEventPack::ToJson() const {
  platform::Json events = platform::Json::array();
  for (const StatsEvent& event : Events) {
    events.push_back({{"cliVer", event.CliVer},
                      {"createdAt", event.CreatedAt},
                      {"eventType", event.EventType},
                      {"params", event.Parameters}});
  }
  return {{"clientTimestamp", ClientTimestamp},
          {"events", std::move(events)},
          {"uuid", Uuid.empty() ? platform::Json() : platform::Json(Uuid)}};
}
