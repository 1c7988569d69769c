#pragma once

#include <map>
#include <optional>
#include <string>

/// The events that the attribution service takes, each with its token there.
class AttributionTokens {
 public:
  /// The setting that replaces made-up tokens: an object from event name to token.
  static constexpr const char* SETTING = "attribution_tokens";

  static const std::map<std::string, std::string>& Tokens();
  static std::optional<std::string> Get(const std::string& name);
};
