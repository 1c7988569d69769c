#include "core/utils/JsonUtils.h"

using nlohmann::json;

std::optional<json> JsonUtils::Parse(std::string_view text) {
  // Copying and writing a value recurse, so outside text must not choose the depth.
  constexpr int MAX_DEPTH = 128;
  bool tooDeep = false;
  const auto limitDepth = [&](int depth, json::parse_event_t, json&) {
    tooDeep = tooDeep || depth > MAX_DEPTH;
    return !tooDeep;
  };
  json value = json::parse(text, limitDepth, /*allow_exceptions=*/false);
  if (tooDeep || !value.is_object()) return std::nullopt;
  return std::optional<json>(std::in_place, std::move(value));
}

std::string JsonUtils::Serialize(const json& value) {
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}
