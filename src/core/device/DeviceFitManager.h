#pragma once

#include <vector>

#include "core/IGameManager.h"
#include "engine/base/Handle.h"

enum class DeviceFitType { HideBanner = 1, LowFPS = 2 };

/// Applies the fixes that remote configuration lists for this device's model.
class DeviceFitManager : public engine::Tracked, public IGameManager {
 public:
  static constexpr int NORMAL_FRAME_RATE = 60;
  static constexpr int LOW_FRAME_RATE = 30;

  void Startup() override;
  bool IsDeviceFit(DeviceFitType type);

 private:
  void ReadRemoteConfig();

  std::vector<DeviceFitType> _curDeviceFitContent;
  bool _isInitRemoteConfig = false;
};
