/*
 * Turns a release's hash into a uniform name and checks downloaded bytes against its checksum.
 */
#include "board/catalogue/OnlinePuzzleRelease.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <zlib.h>

namespace {

constexpr std::size_t HASH_DIGITS = 32;

}  // namespace

std::string OnlinePuzzleRelease::GetHash() const {
  // The length limit also keeps the copy below within its 32 characters.
  if (assetFileHash.size() > HASH_DIGITS ||
      !std::ranges::all_of(assetFileHash, [](unsigned char digit) { return std::isxdigit(digit); })) {
    throw std::invalid_argument("The level package's hash is malformed");
  }
  // Shorter hashes are filled with zeros on the right: "AB" becomes "ab" and 30 zeros.
  std::string hash(HASH_DIGITS, '0');
  std::ranges::transform(assetFileHash, hash.begin(), [](unsigned char digit) { return std::tolower(digit); });
  return hash;
}

bool OnlinePuzzleRelease::Matches(std::string_view package) const {
  return crc == 0 || crc == crc32_z(0, reinterpret_cast<const Bytef*>(package.data()), package.size());
}
