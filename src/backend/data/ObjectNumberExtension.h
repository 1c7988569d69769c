#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

/// Recognises and reads the integers among loose values.
class ObjectNumberExtension {
 public:
  static bool IsIntegerType(const nlohmann::json& value) { return value.is_number_integer(); }

  /// None for any other kind, and for an integer beyond the signed 64 bits.
  static std::optional<int64_t> AsLongNumber(const nlohmann::json& value) {
    if (!IsIntegerType(value)) return std::nullopt;
    if (value.is_number_unsigned() && !std::in_range<int64_t>(value.get<uint64_t>())) return std::nullopt;
    return value.get<int64_t>();
  }
};
