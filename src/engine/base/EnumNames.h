#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {
namespace detail {

inline constexpr int NAMED_ENUM_VALUES = 40;

// The compiler spells the enumerator in the signature, or a cast such as "(Type)7" when the value has no name.
template <auto Value>
constexpr auto EnumeratorName() {
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_suffix(1);
  text.remove_prefix(text.find_last_of(":) ") + 1);
  return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

template <class E>
inline constexpr auto ENUM_NAMES = []<int... Values>(std::integer_sequence<int, Values...>) {
  return std::array{EnumeratorName<static_cast<E>(Values)>()...};
}
(std::make_integer_sequence<int, NAMED_ENUM_VALUES>());

}  // namespace detail

/// The name of an `enum class` value from 0 to 39 as it is written in the code; empty for any other.
template <class E>
constexpr std::string_view EnumName(E value) {
  const auto index = static_cast<size_t>(value);
  return index < detail::NAMED_ENUM_VALUES ? detail::ENUM_NAMES<E>[index] : std::string_view();
}

template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  for (int i = 0; i < detail::NAMED_ENUM_VALUES && !name.empty(); ++i) {
    if (detail::ENUM_NAMES<E>[i] == name) return static_cast<E>(i);
  }
  return std::nullopt;
}

}  // namespace engine
