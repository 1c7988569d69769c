#pragma once

#include <cstdint>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

/// A package of levels that can be downloaded. The fields are named as the server sends them.
struct OnlinePuzzleRelease {
  /// The package's address.
  std::string resource;
  std::uint32_t dataVersion = 0;
  /// The package's CRC-32; 0 asks for no check.
  std::uint32_t crc = 0;
  /// 128 bits in hexadecimal that name this build of the package.
  std::string assetFileHash;

  bool IsNewThan(const OnlinePuzzleRelease* other) const { return !other || other->dataVersion < dataVersion; }
  /// The hash as 32 lower-case digits. Throws when it is not hexadecimal or too long.
  std::string GetHash() const;
  /// Whether the bytes have this release's checksum.
  bool Matches(std::string_view package) const;
  std::string ToString() const { return fmt::format("url:{0} version:{1}", resource, dataVersion); }
};

/// The server's answer about level packages.
struct OnlinePuzzleReleaseRsp {
  OnlinePuzzleRelease defaultPackage;

  std::string ToString() const { return defaultPackage.ToString(); }
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OnlinePuzzleRelease, resource, dataVersion, crc, assetFileHash)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(OnlinePuzzleReleaseRsp, defaultPackage)
