#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

enum class AccountType { ANONYMOUS = 0, FACEBOOK = 1, GOOGLE = 2, APPLE = 3 };

enum class AccountErrorCode { Success = 0, InvalidName = 1, NetworkError = 2 };

/// The device's account on the game server.
struct AccountInfo {
  /// Reads a user object, whatever the letter case of its member names. None for any other value.
  static std::optional<AccountInfo> FromJson(const nlohmann::json& user);
  /// The stored form.
  std::string ToText() const;

  int64_t Id = 0;
  /// Empty until the device is registered. Never log it.
  std::string Token;
  std::string Name;
  std::string Avatar;
  AccountType Type = AccountType::ANONYMOUS;
};
