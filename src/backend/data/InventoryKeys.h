#pragma once

/// The keys under which the synchronised dictionary holds each item's amount.
class InventoryKeys {
 public:
  static constexpr const char* COIN = "coin";
  static constexpr const char* STAR = "star";
  static constexpr const char* HEART = "heart";
  static constexpr const char* HINT = "hint";
  static constexpr const char* MORE_TIME = "freeze";
  static constexpr const char* REFRESH = "refresh";
  static constexpr const char* ROCKET = "rocket";
  static constexpr const char* CLOCK = "hourglass";
};
