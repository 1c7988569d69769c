#pragma once

#include <cstdint>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

/// Describes a data package that can be downloaded. The fields are named as the server sends them.
struct OnlineReleasePkg {
  bool IsNewThan(const OnlineReleasePkg* other) const { return !other || other->dataVersion < dataVersion; }
  std::string ToString() const { return fmt::format("url:{0} version:{1}", resource, dataVersion); }

  uint32_t dataVersion = 0;
  std::string name;
  /// The address of the package's file.
  std::string resource;
  std::string resourceMD5;
  uint32_t resourceSize = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OnlineReleasePkg, dataVersion, name, resource, resourceMD5,
                                                resourceSize)
