#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Reads bonus tokens out of links. A link is outside input, and its token ends up in a request's path.
class BonusLink {
 public:
  /// The token of a link whose path is /b/TOKEN, as EncodeToken gives it. None for any other text.
  static std::optional<std::string> TokenOf(std::string_view link);
  /// The token as one path segment, with existing escapes kept. None for one that would name another path.
  static std::optional<std::string> EncodeToken(std::string_view token);
  /// The token as the server reads it. Two spellings of one token decode alike.
  static std::string DecodeToken(std::string_view token);
};
