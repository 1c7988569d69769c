/*
 * Reads the device's fixes once, as soon as remote configuration is ready, and applies the frame
 * rate and the banner setting. Startup, the fetch event and IsDeviceFit can each trigger the
 * reading, and whichever comes first does it.
 */
#include "core/device/DeviceFitManager.h"

#include <algorithm>
#include <utility>

#include "ads/AdManager.h"
#include "backend/cloud/CloudServicesManager.h"
#include "board/RemoteConfigKeys.h"
#include "core/Managers.h"
#include "core/device/DeviceFitData.h"
#include "core/device/DeviceUtils.h"
#include "platform/Application.h"

void DeviceFitManager::Startup() {
  if (Managers::CloudServices->IsRemoteConfigReady()) {
    ReadRemoteConfig();
  } else {
    Managers::CloudServices->RemoteConfigFetched.Add(this, &DeviceFitManager::ReadRemoteConfig);
  }
  _status = ManagerStatus::Started;
}

// Answers false for every type until the configuration is ready.
bool DeviceFitManager::IsDeviceFit(DeviceFitType type) {
  if (Managers::CloudServices->IsRemoteConfigReady()) ReadRemoteConfig();
  return std::ranges::find(_curDeviceFitContent, type) != _curDeviceFitContent.end();
}

void DeviceFitManager::ReadRemoteConfig() {
  // The flag is set before anything else because IsDeviceFit below calls back into this method,
  // which would otherwise recurse without end. Later fetches change nothing.
  if (std::exchange(_isInitRemoteConfig, true)) return;
  const std::string text = Managers::CloudServices->GetStringRemoteConfig(RemoteConfigKeys::DEVICE_FIT_DATA);
  _curDeviceFitContent = DeviceFitData::Parse(text).FixesFor(DeviceUtils::GetDeviceName());

  platform::App().TargetFrameRate = IsDeviceFit(DeviceFitType::LowFPS) ? LOW_FRAME_RATE : NORMAL_FRAME_RATE;
  if (IsDeviceFit(DeviceFitType::HideBanner)) Managers::Ads->EnableBanner(false);
}
