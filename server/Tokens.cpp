/*
 * Makes random tokens and digests, all as lowercase hexadecimal text with two digits a byte.
 * Create draws 16 bytes from the seeded generator if the constructor got a seed, and otherwise
 * from OpenSSL, throwing when that fails. Hash and Md5 are static and share no state with it.
 */
#include "server/Tokens.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace server {

Tokens::Tokens(std::optional<uint64_t> seed) {
  if (seed) _seeded.emplace(*seed);
}

std::string Tokens::Create() {
  std::array<unsigned char, 16> bytes;
  if (_seeded) {
    // Each step of the 64-bit generator gives one byte, its lowest eight bits, so a token moves
    // the sequence on by 16 steps.
    for (unsigned char& byte : bytes) byte = static_cast<unsigned char>((*_seeded)());
  } else if (RAND_bytes(bytes.data(), bytes.size()) != 1) {
    throw std::runtime_error("the system has no random numbers");
  }
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string Tokens::Hash(std::string_view token) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
  SHA256(reinterpret_cast<const unsigned char*>(token.data()), token.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string Tokens::Md5(std::string_view bytes) {
  std::array<unsigned char, MD5_DIGEST_LENGTH> digest;
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
    throw std::runtime_error("the system has no MD5");
  }
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace server
