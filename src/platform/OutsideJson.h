#pragma once

#include <string_view>

#include "platform/Json.h"

namespace platform {

/// Reads JSON that the program did not just write itself. The result `is_discarded` if the text is malformed or nested
/// absurdly deep: copying and writing a value recurse, so outside text must not choose the depth.
template <typename Value = Json>
Value ParseOutsideJson(std::string_view text) {
  constexpr int MAX_DEPTH = 128;
  bool isTooDeep = false;
  const auto limitDepth = [&](int depth, typename Value::parse_event_t, Value&) {
    isTooDeep = isTooDeep || depth > MAX_DEPTH;
    return !isTooDeep;
  };
  Value value = Value::parse(text, limitDepth, /*allow_exceptions=*/false);
  if (isTooDeep) return Value(Value::value_t::discarded);
  return value;
}

}  // namespace platform
