#pragma once

#include <nlohmann/json.hpp>

namespace platform {

/// A JSON value whose members keep the order in which they were added.
using Json = nlohmann::ordered_json;

/// The value as compact text. Bytes that are not UTF-8 are replaced instead of throwing.
inline std::string ToText(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

/// For a member that is null while its text is unknown.
inline Json TextOrNull(const std::string& text) { return text.empty() ? Json() : Json(text); }

}  // namespace platform
