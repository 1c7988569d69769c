#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/utils/ListExtension.h"

/// Typed getters over a loose JSON dictionary. A missing key or a value that does not fit never fails.
class DictionaryExtension {
 public:
  /// The value converted to an integer (fractions round half to even, null is 0), else `def`.
  static int GetInt(const nlohmann::json& dict, const std::string& key, int def = 0) {
    return GetConvertedValueType<int>(dict, key).value_or(def);
  }

  static bool TryGetInt(const nlohmann::json& dict, const std::string& key, int& intVal) {
    return TryGetConvertedT(dict, key, intVal);
  }

  /// The value when it is of that type already. `json::object_t` and `json::array_t` ask for those kinds.
  template <class T>
  static std::optional<T> Get(const nlohmann::json& dict, const std::string& key) {
    const auto found = dict.find(key);
    if (found == dict.end() || !Holds<T>(*found)) return std::nullopt;
    if constexpr (std::integral<T>) return Convert<T>(*found);
    return found->template get<T>();
  }

  /// The value converted to a number, bool or text.
  template <class T>
  static std::optional<T> GetConvertedValueType(const nlohmann::json& dict, const std::string& key) {
    const auto found = dict.find(key);
    if (found == dict.end()) return std::nullopt;
    return Convert<T>(*found);
  }

  template <class T>
  static bool TryGetConvertedT(const nlohmann::json& dict, const std::string& key, T& val) {
    const std::optional<T> converted = GetConvertedValueType<T>(dict, key);
    val = converted.value_or(T{});
    return converted.has_value();
  }

  /// A random key of a map from key to weight.
  template <class Map>
  static auto GetRandomKeyByProbabilitiesValue(const Map& dic) -> std::optional<typename Map::key_type> {
    float total = 0;
    for (const auto& [key, weight] : dic) total += weight;
    const float drawn = ListExtension::RandomFraction() * total;
    float lower = 0;
    for (const auto& [key, weight] : dic) {
      if (drawn >= lower && drawn < lower + weight) return key;
      lower += weight;
    }
    return std::nullopt;
  }

 private:
  static std::optional<int64_t> ToInteger(const nlohmann::json& value);
  static std::optional<double> ToDouble(const nlohmann::json& value);
  static std::optional<bool> ToBool(const nlohmann::json& value);
  static std::optional<std::string> ToText(const nlohmann::json& value);

  template <class T>
  static bool Holds(const nlohmann::json& value) {
    if constexpr (std::same_as<T, bool>) return value.is_boolean();
    if constexpr (std::integral<T>) return value.is_number_integer();
    if constexpr (std::floating_point<T>) return value.is_number_float();
    if constexpr (std::same_as<T, std::string>) return value.is_string();
    if constexpr (std::same_as<T, nlohmann::json::object_t>) return value.is_object();
    if constexpr (std::same_as<T, nlohmann::json::array_t>) return value.is_array();
    return std::same_as<T, nlohmann::json>;
  }

  template <class T>
  static std::optional<T> Convert(const nlohmann::json& value) {
    if constexpr (std::same_as<T, bool>) {
      return ToBool(value);
    } else if constexpr (std::integral<T>) {
      const std::optional<int64_t> number = ToInteger(value);
      if (!number || !std::in_range<T>(*number)) return std::nullopt;
      return static_cast<T>(*number);
    } else if constexpr (std::floating_point<T>) {
      return ToDouble(value);
    } else {
      return ToText(value);
    }
  }
};
