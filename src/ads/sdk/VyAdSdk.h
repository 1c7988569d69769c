#pragma once

#include "ads/sdk/VyAdHandler.h"
#include "ads/sdk/VyLogger.h"
#include "ads/sdk/VySdkBridge.h"

namespace VySdk {

/// What a game may ask of the ad plug-in besides ads themselves, which go through `VyAdHandler`.
class VyAdSdk : private VySdkBridge {
 public:
  using VySdkBridge::GetFrequencyOfEvent;
  using VySdkBridge::GetLtAdValue;
  using VySdkBridge::GetSdkVersion;
  using VySdkBridge::IsLogCloudAdImpressionEvent;
  using VySdkBridge::IsLogTaEvent;
  using VySdkBridge::IsSdkInitialized;
  using VySdkBridge::IsSubjectToGdpr;
  using VySdkBridge::OnRemoteConfigFetchCompleted;
  using VySdkBridge::SetAttributionTokens;
  using VySdkBridge::SetDayCountSinceInstall;
  using VySdkBridge::SetDefaultMediation;
  using VySdkBridge::SetExtraParameter;
  using VySdkBridge::SetGameLevel;
  using VySdkBridge::SetHasUserConsent;
  using VySdkBridge::SetIsLogCloudAdImpressionEvent;
  using VySdkBridge::SetIsLogTaEvent;
  using VySdkBridge::SetUserId;
  using VySdkBridge::ShowConsentDialog;
  using VySdkBridge::ShowMediationDebugger;
  using VySdkBridge::SwitchMediation;
  using VySdkBridge::TrackEvent;

  /// The platform that the handler chose when it started. The plug-in is not asked.
  static Mediation GetMediation() { return VyAdHandler::Instance().CurrentMediation(); }
  static void EnableDebug(bool enable) {
    VyLogger::LogEnabled = enable;
    VySdkBridge::EnableDebug(enable);
  }
  /// The plug-in has no such switch.
  static void EnableSocialEvents(bool /*enable*/) {}
};

}  // namespace VySdk
