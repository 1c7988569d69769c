#pragma once

#include <optional>
#include <string>
#include <string_view>

/// What the sign-in stand-ins give in place of a provider's token. It proves nothing: whoever types a name is that
/// person. A server for real players must verify real tokens with their providers.
namespace server::StandInProof {

inline constexpr std::string_view PREFIX = "stand-in:";

inline std::string For(const std::string& name) { return std::string(PREFIX) + name; }

/// The name that a proof was made for; none for any other text.
inline std::optional<std::string> NameIn(const std::string& proof) {
  if (!proof.starts_with(PREFIX) || proof.size() == PREFIX.size()) return std::nullopt;
  return proof.substr(PREFIX.size());
}

}  // namespace server::StandInProof
