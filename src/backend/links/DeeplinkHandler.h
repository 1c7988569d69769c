#pragma once

#include "backend/links/IDeeplinkHandler.h"

/// Shows a bonus as a panel of rewards, or as an offer to jump to a later level.
class DeeplinkHandler : public IDeeplinkHandler {
 public:
  bool IsReady() const override;
  bool ShowBonusPanel(const nlohmann::json& typeList, const std::string& redeemToken) override;
  void ShowPushUpdatePanel();
};
