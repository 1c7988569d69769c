#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

/// Reads and writes loosely typed JSON.
class JsonUtils {
 public:
  /// The top-level object of the text; none for malformed text and for any other kind of value.
  static std::optional<nlohmann::json> Parse(std::string_view text);
  /// Compact text. Bytes that are not UTF-8 are replaced.
  static std::string Serialize(const nlohmann::json& value);
};
