#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/Json.h"

namespace drive {

using platform::Json;

/// Thrown for arguments that are missing, left over or malformed. The driver adds the command's usage.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The text after a command's name, taken from the left.
class Arguments {
 public:
  explicit Arguments(std::string_view text);

  bool Empty() const { return _text.empty(); }
  /// Whether the next word is a number.
  bool AtNumber() const;

  /// Up to the next space, or a text in double quotes.
  std::string Word();
  double Number();
  /// The next number, or `fallback` if nothing is left.
  double Number(double fallback) { return Empty() ? fallback : Number(); }
  int Integer();
  int Integer(int fallback) { return Empty() ? fallback : Integer(); }
  /// All that is left, as it stands. May be empty.
  std::string Rest();
  /// All that is left, as JSON.
  Json Value();
  /// Throws if anything is left.
  void End() const;

 private:
  std::string_view _text;
};

/// A line of a script without its comment and its outer spaces. A comment starts at a `#` that begins a word outside
/// double quotes.
std::string_view StripComment(std::string_view line);

}  // namespace drive
