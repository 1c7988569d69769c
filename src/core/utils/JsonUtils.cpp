/*
 * Parses text into a JSON object and writes JSON back as text.
 */
#include "core/utils/JsonUtils.h"

#include "platform/OutsideJson.h"

using nlohmann::json;

std::optional<json> JsonUtils::Parse(std::string_view text) {
  json value = platform::ParseOutsideJson<json>(text);
  if (!value.is_object()) return std::nullopt;
  return std::optional<json>(std::in_place, std::move(value));
}

std::string JsonUtils::Serialize(const json& value) {
  // The default error handler would throw on invalid UTF-8; -1 keeps everything on one line.
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}
