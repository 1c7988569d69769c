#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace server {

/// Makes the secrets that the server hands out. Only their hashes are ever stored.
class Tokens {
 public:
  /// With a seed the tokens are repeatable; without one they come from the system's secure generator.
  explicit Tokens(std::optional<uint64_t> seed);

  /// 128 random bits as hexadecimal text.
  std::string Create();
  /// SHA-256 as hexadecimal text.
  static std::string Hash(std::string_view token);
  /// MD5 as hexadecimal text, where a protocol asks for it.
  static std::string Md5(std::string_view bytes);

 private:
  std::optional<std::mt19937_64> _seeded;
};

}  // namespace server
