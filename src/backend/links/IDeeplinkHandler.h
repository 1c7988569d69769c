#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

/// The game's say in how a bonus link appears.
class IDeeplinkHandler {
 public:
  virtual ~IDeeplinkHandler() = default;

  virtual bool IsReady() const = 0;
  /// Offers the server's list of rewards. False when this version knows none of them.
  virtual bool ShowBonusPanel(const nlohmann::json& typeListDic, const std::string& redeemToken) = 0;
};
