#pragma once

#include "ads/sdk/VyAdHandler.h"
#include "ads/sdk/VyLogger.h"
#include "ads/sdk/VySdkBridge.h"

namespace VySdk {

/// What a game may ask of the ad plug-in besides ads themselves, which go through `VyAdHandler`.
class VyAdSdk : private VySdkBridge {
 public:
  using VySdkBridge::IsSdkInitialized;
  using VySdkBridge::GetSdkVersion;
  using VySdkBridge::SetDefaultMediation;
  using VySdkBridge::SwitchMediation;
  using VySdkBridge::ShowMediationDebugger;
  using VySdkBridge::SetAttributionTokens;
  using VySdkBridge::GetFrequencyOfEvent;
  using VySdkBridge::GetLtAdValue;
  using VySdkBridge::SetGameLevel;
  using VySdkBridge::SetUserId;
  using VySdkBridge::SetExtraParameter;
  using VySdkBridge::SetDayCountSinceInstall;
  using VySdkBridge::IsSubjectToGdpr;
  using VySdkBridge::ShowConsentDialog;
  using VySdkBridge::SetHasUserConsent;
  using VySdkBridge::SetIsLogTaEvent;
  using VySdkBridge::IsLogTaEvent;
  using VySdkBridge::SetIsLogCloudAdImpressionEvent;
  using VySdkBridge::IsLogCloudAdImpressionEvent;
  using VySdkBridge::TrackEvent;
  using VySdkBridge::OnRemoteConfigFetchCompleted;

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
