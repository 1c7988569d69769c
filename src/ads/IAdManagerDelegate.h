#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Handle.h"

/// The game's say in when ads show, and what the player sees while one is awaited.
class IAdManagerDelegate {
 public:
  virtual ~IAdManagerDelegate() = default;

  virtual engine::ObjectRef CreateAttPanel() = 0;
  /// Whether the player has come far enough for ads that interrupt.
  virtual bool PassFirstInterstitialConfig() = 0;
  /// `lastTime` is when the last ad of any kind was seen, in unix seconds.
  virtual bool CanShowInterstitial(const std::string& unit, int64_t lastTime) = 0;
  virtual bool IsInSettingDialog() = 0;
  virtual engine::ObjectRef ShowLoading() = 0;
  virtual void DismissLoading(engine::ObjectRef loading) = 0;
  virtual void ShowRewardFailToast() = 0;
};
