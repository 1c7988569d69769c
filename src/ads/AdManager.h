#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/AdUnit.h"
#include "ads/IAdManagerDelegate.h"
#include "core/IGameManager.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace VySdk {
class AdType;
}

/// The one way to ads: starts the ad plug-in, applies the game's gates, and stops game time while an ad fills the
/// screen.
class AdManager : public engine::Component, public IGameManager {
 public:
  /// Preferences: how many ads of each kind the player has ever seen.
  static constexpr const char* TotalInterViewKey = "Ad_TotalInterView";
  static constexpr const char* TotalRvViewKey = "Ad_TotalRvView";
  /// How often, a second apart, a rewarded request looks for a loaded ad.
  static constexpr int MAX_RETRY_COUNT = 8;

  /// The answers to the app-open plug-in's question whether it may show an ad.
  enum class OpenAdRestriction {
    NoRestriction = 0,
    NotFinishEnoughGames = 4,
    InSettingDialog = 5,
    JumpToStoreToRate = 6,
    RemoveAd = 7,
  };

  /// An interstitial or a rewarded ad has come up, or gone.
  engine::Event<> OnEventHandler_AdShownCallBack, OnEventHandler_AdClosedCallBack;
  engine::Event<> OnBannerChanged;
  engine::Event<> OnAdImpressionRevenue;
  /// With the new lifetime count.
  engine::Event<int> OnUpdateShowRvCount, OnUpdateShowInterCount;
  /// Whether the consent dialog that was asked for last has been closed.
  std::optional<bool> IsCloseGdpr;
  /// Set by whoever sends the player to the store's review page, so that no ad greets the return.
  bool IsJumpToStoreToRate = false;

  void Startup() override;
  void SetAdDelegate(std::unique_ptr<IAdManagerDelegate> delegate) { _adDelegate = std::move(delegate); }

  void ShowBanner();
  void HideBanner();
  void EnableBanner(bool enable);
  /// From the request on, loaded or not.
  bool IsBannerShowing() const { return _isBannerShowing; }

  bool IsInterstitialReady() const;
  void ShowInterstitial(const std::string& unit);

  /// Answers once: true when the ad closes, false when none could be shown or another request is unanswered.
  void ShowRewardVideo(const std::string& unit, std::function<void(bool)> callback);
  /// The same for a screen: the answer is dropped if `owner` is gone by then.
  void ShowRewardVideo(const std::string& unit, engine::Lifetime owner, std::function<void(bool)> callback);
  /// For a panel that offers a rewarded ad, as it opens.
  void LogRewardAdEventShow(const std::string& adUnit);
  void LogRewardAdEventClick(const std::string& adUnit);

  /// Allows the consent dialog from now on. True when one was waiting, and has been asked for.
  bool ShowPendingGdprDialog();
  bool IsSubjectToGdpr() const;
  void ForcedToShowGdpr();

  bool IsRemoveAdsPurchased() const;
  void SetRemoveAds();
  void OnRemoveAdsPurChased();

  void SetGameLevel(int level);
  /// Sends the app-open plug-in its answer.
  void CheckOpenAdRestriction();
  void OnOpenAdClosed();

  // This platform has no mediation debugger and asks for no tracking permission.
  void ShowMediationDebugger() {}
  engine::Routine RequestAttPermission() { co_return; }

 private:
  engine::Routine IEStartup();
  engine::Routine IEEnsureInitVySdk();
  void OnRemoteConfigFetched();
  engine::Routine InitSDK();
  void FollowHandler();
  void SetupTAPluginIfEnable();
  void OnSdkInitSuccessCallBack();
  void InitOpenAd();

  void ShowGdpr();
  void SetBannerShowing(bool showing);
  void BannerLoadedSuccessCallBack();

  engine::Routine IEShowRewardVideo(std::string unit);
  void InterstitialShownCallBack() { OnAdShown(TotalInterViewKey, OnUpdateShowInterCount); }
  void InterstitialClosedCallBack() { OnAdClosed(); }
  void RewardedVideoPlaySuccessCallBack() { OnAdShown(TotalRvViewKey, OnUpdateShowRvCount); }
  /// Closing earns the reward, whether or not the plug-in reported one.
  void RewardedVideoCloseCallBack();
  void RewardVideoPlayFailCallBack();
  void NotifyRewardAdCallback(bool ok);
  void OnAdShown(const char* countKey, const engine::Event<int>& onCount);
  void OnAdClosed();

  OpenAdRestriction TakeOpenAdRestriction();
  /// Tells the plug-in why an ad was not shown.
  void ReportShowLimited(const VySdk::AdType& type, const std::string& limitation, const std::string& adUnit);
  void ReportVySdkInitFailEvent(const std::string& unitId, const std::string& placement);
  static std::string GetAdUnitIdByType(const VySdk::AdType& type);

  std::unique_ptr<IAdManagerDelegate> _adDelegate;
  /// Set while a rewarded request is unanswered, even if it came without a callback.
  std::optional<std::function<void(bool)>> _rewardAdCallback;
  int64_t _lastAdTime = 0;
  bool _isBannerShowing = false;
  bool _isEnableBanner = true;
  bool _isPendingBanner = false;
  bool _isPendingShowGdpr = false;
  bool _enableShowGdpr = false;
  bool _isInitializeAds = false;
  bool _isVysdkInitSuccess = false;
};
