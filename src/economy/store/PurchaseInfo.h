#pragma once

#include <optional>
#include <string>
#include <string_view>

/// What the game uses of the billing plug-in's success message, under the names that it has there.
struct PurchaseInfo {
  /// None for a text that is no JSON object, or names no product.
  static std::optional<PurchaseInfo> Read(std::string_view json);

  std::string pId;
  /// The billing environment.
  std::string iapEnv;
};
