#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

/// Reads the members of the team and ranking records. An absent or null member gives the type's empty value; one of
/// the wrong kind throws.
namespace JsonFields {

template <class T>
T As(const nlohmann::json& value) {
  if (value.is_null()) return T{};
  if constexpr (std::is_integral_v<T>) {
    if (!value.is_number_integer() || !std::in_range<T>(value.get<int64_t>())) throw std::out_of_range("a bad number");
  }
  return value.get<T>();
}

/// Null when `object` lacks the member.
const nlohmann::json& Member(const nlohmann::json& object, const char* key);

template <class T>
void Read(const nlohmann::json& object, const char* key, T& field) {
  field = As<T>(Member(object, key));
}

/// An ISO 8601 date and time, as unix milliseconds. One without a zone is local.
int64_t AsDate(const nlohmann::json& value);

/// An enumeration that travels as a number or as one of `wireTexts`, which are those of 0, 1, 2...
int AsEnumValue(const nlohmann::json& value, std::initializer_list<std::string_view> wireTexts);

}  // namespace JsonFields
