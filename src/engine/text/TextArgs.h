#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The value for one placeholder of a text: a number or another text.
struct TextArg {
  TextArg(std::integral auto number) : Value(std::to_string(number)) {}
  TextArg(std::floating_point auto number) : Value(Print(number)) {}
  TextArg(const std::convertible_to<std::string_view> auto& text) : Value(std::string_view(text)) {}

  std::string Value;

 private:
  static std::string Print(double number);
};

/// The values for a text's placeholders, "{0}" first: `{level, name}`.
using TextArgs = std::vector<TextArg>;

}  // namespace engine
