#pragma once

#include <string>

#include "platform/Json.h"

/// An event's parameters as a JSON object, such as `{{"lv", 3}, {"way", "Done"}}`. Null for none.
using EventParams = platform::Json;

/// A text as it is, and any other value as its JSON.
inline std::string ParamText(const EventParams& value) {
  return value.is_string() ? value.get<std::string>() : platform::ToText(value);
}
