#include "backend/analytics/StatsEventPack.h"

#include "platform/OutsideJson.h"

std::optional<StatsEventPack> StatsEventPack::Parse(const std::string& text) {
  try {
    const platform::Json json = platform::ParseOutsideJson(text);
    StatsEventPack pack{json.at("clientTimestamp").get<int64_t>()};
    if (!json.at("uuid").is_null()) pack.Uuid = json.at("uuid").get<std::string>();
    for (const platform::Json& event : json.at("events")) {
      pack.Events.push_back({event.at("cliVer").get<std::string>(), event.at("createdAt").get<int64_t>(),
                             event.at("eventType").get<std::string>(), event.at("params")});
    }
    return pack;
  } catch (const platform::Json::exception&) {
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
