#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ads/sdk/AdData.h"
#include "ads/sdk/VyEnabledAdFormats.h"
#include "ads/sdk/VySdkCallbacks.h"

namespace VySdk {

enum class LoadAdStatus { Idle = 0, Loading = 1, Success = 2, Showing = 3, Shown = 4, Failed = 5 };

/// Starts the ad plug-in, keeps each unit's load state from its messages, and turns requests for a slot into calls for
/// that slot's unit. It holds no policy. A slot without a unit is ignored, and an empty placement is none.
class VyAdHandler : public engine::Tracked {
 public:
  static VyAdHandler& Instance();

  static inline engine::Event<> OnSdkInitSuccessCallBack, ConsentDialogDismissCallback;
  static inline engine::Event<bool> ConsentCheckResultCallback;
  /// The plug-in has no messages for these three.
  static inline engine::Event<> GdprAcceptedCallback, GdprRejectCallback, GdprUnsetCallback;

  static inline AdEvent BannerLoadedSuccessCallBack, BannerAdClickedCallback, BannerAdCollapsedCallback,
      BannerAdExpandedCallback;
  static inline AdEvent MrecLoadedSuccessCallBack, MrecAdClickedCallback, MrecAdCollapsedCallback,
      MrecAdExpandedCallback;
  static inline AdEvent InterstitialLoadedSuccessCallBack, InterstitialOpenedCallBack, InterstitialClosedCallBack,
      InterstitialShownCallBack, InterstitialClickedCallBack;
  static inline AdEvent OpenAdLoadedSuccessCallBack, OpenAdOpenedCallBack, OpenAdClosedCallBack, OpenAdShownCallBack,
      OpenAdClickedCallBack;
  static inline AdEvent RewardedVideoLoadedSuccessCallBack, RewardedVideoPlaySuccessCallBack,
      RewardedVideoClickCallBack, RewardedVideoCloseCallBack, RewardedVideoOpenedCallBack;
  static inline AdRewardEvent RewardedVideoGetRewardCallBack;
  static inline AdFailureEvent BannerLoadedFailedCallBack, MrecLoadedFailedCallBack, InterstitialLoadedFailedCallBack,
      InterstitialPlayFailedCallBack, OpenAdLoadedFailedCallBack, OpenAdPlayFailedCallBack,
      RewardedVideoLoadedFailedCallBack, RewardedVideoPlayFailedCallBack;

  /// Without `enableAd` only rewarded videos load.
  void InitSDK(bool enableAd);
  void InitConsentManager(GdprTool defaultGdprTool, const std::string& privacyPolicyLink);
  bool Initialized() const { return _isInitSuccess; }
  Mediation CurrentMediation() const { return currentmeidation; }

  // These do nothing until the plug-in has started.
  void TriggerAd(const AdType& adType, const std::string& placement = {});
  /// `rvRewardedCallBack` learns, when a rewarded video closes, whether the plug-in reported the reward.
  void ShowAd(const AdType& adType, const std::string& placement = {},
              std::function<void(bool)> rvRewardedCallBack = {});
  bool IsAdLoaded(const AdType& adType) const;
  void HideAd(const AdType& adType);
  void DestroyAd(const AdType& adType);
  void EnableAdAutoRefresh(const AdType& adType, bool enable);
  void SetExtraParameterForMaxAd(const AdType& adType, const std::string& key, const std::string& value);

  void SetInterstitialReloadAfterFailed(const AdType::Interstitial& adType, bool reload);
  void SetOpenAdReloadAfterFailed(const AdType::OpenAd& adType, bool reload);
  void SetRvReloadAfterFailed(const AdType::RewardedVideo& adType, bool reload);
  void ReportShowAdLimitedByClient(const AdType& adType, const std::string& limitation, const std::string& placement);
  /// Switches off every kind but rewarded videos.
  void UpdateRemoveAdStatus();
  void LoadAdByData(const AdData& adData, const std::string& placement = {});

  /// Switches one unit off, or on again.
  void setPlacementDisableStatue(const std::string& adUnitId, bool status);
  bool getPlacementDisableStatue(const std::string& adUnitId) const;
  bool isDisableBanner() const;

 private:
  using Id = const std::string&;

  LoadAdStatus GetStatusBydId(Id id) const;
  void SetStatusBydId(Id id, LoadAdStatus status) { _loadKeyValues[id] = status; }
  bool IsSuccessStatus(Id id) const { return GetStatusBydId(id) == LoadAdStatus::Success; }
  bool IsNeedToLoadAd(Id id) const;
  /// The slot's unit, once the plug-in has started. `complain` writes a debug line before that.
  const AdData* StartedUnit(const AdType& adType, bool complain = false) const;

  void OnSdkInitialized();
  void LoadAllOf(AdKind kind);
  void LoadNonBannerAds();
  /// Whether a load may go out for the unit, which then counts as loading.
  bool BeginLoad(AdKind kind, Id id);
  void RequestBanner(Id id, AdPosition position, Id placement);
  void RequestMrec(Id id, AdPosition position, Id placement);
  void LoadInterstitial(Id id, Id placement = {});
  void LoadOpenAd(Id id, Id placement = {});
  void LoadRewardedVideo(Id id, Id placement = {});
  void ShowInline(const AdData& unit, Id placement);
  void Hide(const AdData& unit);
  void Destroy(const AdData& unit);

  // Following the plug-in's messages, in VyAdHandlerEvents.cpp.
  void FollowBanner();
  void FollowMRec();
  void FollowInterstitial();
  void FollowOpenAd();
  void FollowRewarded();

  bool _isInitSuccess = false;
  bool _enableAd = true;
  Mediation currentmeidation = Mediation::Max;
  bool _shouldLoadOtherAdsAfterBannerResult = false;
  std::function<void(bool)> _rvRewardedCallBack;
  bool _tempRvRewardedGotten = false;
  std::map<std::string, LoadAdStatus> _loadKeyValues;
  std::map<std::string, bool> _placementStatue;
  /// Whether a banner or MRec is on screen, by our account.
  std::map<std::string, bool> _BannerShow;
  VyEnabledAdFormats _enabledAdFormats;
  /// Owns the subscriptions that end when the player removes ads.
  std::unique_ptr<engine::Tracked> _untilAdsRemoved;
};

}  // namespace VySdk
