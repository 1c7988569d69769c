#pragma once

#include "ads/IAdManagerDelegate.h"

/// This game's ad policy. The ad manager must be registered before it is made.
class AdDelegate : public IAdManagerDelegate, public engine::Tracked {
 public:
  AdDelegate();

  engine::ObjectRef CreateAttPanel() override { return nullptr; }
  bool PassFirstInterstitialConfig() override;
  bool CanShowInterstitial(const std::string& unit, int64_t lastTime) override;
  bool IsInSettingDialog() override;
  engine::ObjectRef ShowLoading() override;
  void DismissLoading(engine::ObjectRef loading) override;
  void ShowRewardFailToast() override;

  bool CanShowGdprDirectly() const;
  engine::ObjectRef CreateGdprPanel() const { return nullptr; }
  /// Logs each of the two lifetime-revenue thresholds, once for good, when the player's ads have earned that much.
  void ReportTopLtAdRevenue();
};
