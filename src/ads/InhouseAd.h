#pragma once

#include <string>

#include "engine/base/Event.h"

/// The plug-in that promotes our other games. The game does not start it.
class InhouseAd {
 public:
  static inline engine::Event<> OnInterstitialShowCallback, OnInterstitialCloseCallback;
  static inline engine::Event<> OnRewardedVideoShowCallback, OnRewardedVideoCloseCallback;

  /// With the promoted app's package name and the address of its video.
  static void Initialize(const std::string& targetPkg, const std::string& videoUrl);
  static bool IsReady();
  static void ShowInterstitial();
  static void ShowRewardedVideo();
  /// Takes `{"evt": "SHOW", "format": "Rewarded"}` and the like. A malformed message does nothing.
  static void HandleEvent(const std::string& message);
};
