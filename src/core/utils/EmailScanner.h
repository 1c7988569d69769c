#pragma once

#include <string_view>

/// Tells in one pass whether a text begins with an e-mail address.
class EmailScanner {
 public:
  explicit EmailScanner(std::string_view text) : _rest(text) {}

  bool StartsWithAddress();

 private:
  bool TakeLocalPart();
  /// Word characters and hyphens, beginning and ending in a word character.
  bool TakeLabel();
  /// A letter or digit of any script, or "_".
  bool TakeWordCharacter();
  bool TakeOneOf(std::string_view characters);

  std::string_view _rest;
};
