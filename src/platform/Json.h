#pragma once

#include <nlohmann/json.hpp>

namespace platform {

/// A JSON value whose members keep the order in which they were added.
using Json = nlohmann::ordered_json;

/// The value as compact text. Bytes that are not UTF-8 are replaced instead of throwing.
inline std::string ToText(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace platform
