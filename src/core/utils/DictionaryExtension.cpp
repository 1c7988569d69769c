#include "core/utils/DictionaryExtension.h"

#include <cmath>

#include <strings.h>

#include "core/utils/TextUtils.h"

using nlohmann::json;

std::optional<int64_t> DictionaryExtension::ToInteger(const json& value) {
  if (value.is_null()) return 0;
  if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
  if (value.is_string()) return TextUtils::ParseInteger(value.get_ref<const std::string&>());
  // get<int64_t> would wrap a value above 2^63 - 1 to a negative number.
  if (value.is_number_unsigned() && !std::in_range<int64_t>(value.get<uint64_t>())) return std::nullopt;
  if (value.is_number_integer()) return value.get<int64_t>();
  if (!value.is_number_float()) return std::nullopt;

  constexpr double LIMIT = 0x1p63;
  const double rounded = std::nearbyint(value.get<double>());
  // 2^63 itself does not fit, hence the strict upper bound. NaN fails both comparisons and gives
  // none.
  if (rounded >= -LIMIT && rounded < LIMIT) return static_cast<int64_t>(rounded);
  return std::nullopt;
}

std::optional<double> DictionaryExtension::ToDouble(const json& value) {
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) return TextUtils::ParseDouble(value.get_ref<const std::string&>());
  return ToInteger(value);
}

std::optional<bool> DictionaryExtension::ToBool(const json& value) {
  // Only the two words count as text, in either case: "1" gives none, while the number 1 gives
  // true.
  if (value.is_string()) {
    const char* text = value.get_ref<const std::string&>().c_str();
    if (strcasecmp(text, "true") == 0) return true;
    if (strcasecmp(text, "false") == 0) return false;
    return std::nullopt;
  }
  const std::optional<double> number = ToDouble(value);
  if (!number) return std::nullopt;
  return *number != 0;
}

std::optional<std::string> DictionaryExtension::ToText(const json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number() || value.is_boolean()) return value.dump();
  return std::nullopt;
}
