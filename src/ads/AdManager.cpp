/*
 * Starts the ad plug-in, decides which requests reach it, and turns its callbacks into game
 * events, stopped time and view counts. `Startup` arms two triggers, a timer and the remote
 * configuration, and the first to fire gets through `InitSDK`. Interstitials must pass the
 * purchase check and the delegate's limits, while rewarded requests skip both and wait for an ad
 * to load. Interstitial, rewarded and app-open ads all update `_lastAdTime`, which spaces the
 * interstitials.
 */
#include "ads/AdManager.h"

#include "ads/AdCallBridge.h"
#include "ads/OpenAd.h"
#include "ads/sdk/AdConfig.h"
#include "ads/sdk/VyAdSdk.h"
#include "backend/account/AccountManager.h"
#include "backend/analytics/AnalyticsManager.h"
#include "backend/analytics/AttributionTokens.h"
#include "backend/analytics/ProductAnalytics.h"
#include "backend/cloud/CloudServicesManager.h"
#include "backend/data/UserDataManager.h"
#include "core/Managers.h"
#include "core/ProjectConstants.h"
#include "core/utils/TimeUtils.h"
#include "platform/DeviceProfile.h"
#include "platform/Preferences.h"

using engine::Routine;
using VySdk::AdConfig;
using VySdk::AdType;
using VySdk::VyAdHandler;
using VySdk::VyAdSdk;

namespace {

/// The plug-in starts when remote configuration arrives, or after this long without it.
constexpr float LATEST_START_SECONDS = 8;
constexpr const char* NOT_READY = "Ad not ready";

VyAdHandler& Handler() { return VyAdHandler::Instance(); }

VySdk::VyAttributionTokens RevenueTokens() {
  using Events = VySdk::VyAdEvents;
  // The builder insists on two tokens for events that the game does not report.
  constexpr const char* PLACEHOLDER = "unused";
  return VySdk::VyAttributionTokens::Builder()
      .TokenOfTop10(AttributionTokens::Get(Events::EventTop10))
      .TokenOfTop20(AttributionTokens::Get(Events::EventTop20))
      .TokenOfTop30(AttributionTokens::Get(Events::EventTop30))
      .TokenOfTop40(AttributionTokens::Get(Events::EventTop40))
      .TokenOfTop50(AttributionTokens::Get(Events::EventTop50))
      .TokenOfTop60(AttributionTokens::Get(Events::EventTop60))
      .TokenOfTotalAdsRevenue001(PLACEHOLDER)
      .TokenOfAdImpressionRevenue(PLACEHOLDER)
      .TokenOfTotalAdsRevenueSocial(AttributionTokens::Get("total_ads_revenue_fb"))
      .TokenOfTotalAdsRevenueM(AttributionTokens::Get(Events::EventTotalAdsRevenueM))
      .TokenOfTotalAdsRevenueN(AttributionTokens::Get(Events::EventTotalAdsRevenueN))
      .Build();
}

}  // namespace

void AdManager::Startup() {
  Managers::CloudServices->RemoteConfigFetched.Add(this, &AdManager::OnRemoteConfigFetched);
  IEEnsureInitVySdk();
  IEStartup();
}

// The manager counts as started only once `SetAdDelegate` has been called, since interstitials,
// rewarded ads and the app-open check all go through the delegate.
Routine AdManager::IEStartup() {
  co_await engine::Until([this] { return _adDelegate != nullptr; });
  _status = ManagerStatus::Started;
}

// The delay ends only the wait for remote configuration. `InitSDK` has conditions of its own, so
// the plug-in may start later than this.
Routine AdManager::IEEnsureInitVySdk() {
  co_await engine::Seconds(LATEST_START_SECONDS);
  InitSDK();
}

void AdManager::OnRemoteConfigFetched() {
  InitSDK();
  VyAdSdk::OnRemoteConfigFetchCompleted();
}

Routine AdManager::InitSDK() {
  // The flag is set before the first wait, so the timer and the configuration cannot both get
  // through. It marks a start that has begun; `_isVysdkInitSuccess` marks one that succeeded.
  if (std::exchange(_isInitializeAds, true)) co_return;
  // Lets the plug-in hear of the remote configuration before it is started.
  co_await engine::NextFrame();
  // The plug-in must not be initialized before the player accepts the privacy terms. User data
  // must be up as well, because the steps below read the purchase and the login days from it.
  co_await engine::Until([] {
    return Managers::UserData->IsStarted() && Managers::UserData->IsAcceptPrivacy() &&
           Managers::CloudServices->IsReady();
  });
  Handler().InitSDK(!IsRemoveAdsPurchased());
  FollowHandler();
  VyAdSdk::SetAttributionTokens(RevenueTokens());
  SetupTAPluginIfEnable();
  VyAdSdk::SetDayCountSinceInstall(Managers::UserData->LoginDays());
  VyAdSdk::SetUserId(std::to_string(Managers::Account->GetUserId()));
}

void AdManager::FollowHandler() {
  VyAdHandler::OnSdkInitSuccessCallBack.Add(this, &AdManager::OnSdkInitSuccessCallBack);
  VyAdHandler::BannerLoadedSuccessCallBack.Add(this, &AdManager::BannerLoadedSuccessCallBack);
  VyAdHandler::InterstitialClosedCallBack.Add(this, &AdManager::InterstitialClosedCallBack);
  VyAdHandler::InterstitialShownCallBack.Add(this, &AdManager::InterstitialShownCallBack);
  VyAdHandler::RewardedVideoPlaySuccessCallBack.Add(this, &AdManager::RewardedVideoPlaySuccessCallBack);
  VyAdHandler::RewardedVideoCloseCallBack.Add(this, &AdManager::RewardedVideoCloseCallBack);
  VyAdHandler::RewardedVideoPlayFailedCallBack.Add(this, &AdManager::RewardVideoPlayFailCallBack);
}

void AdManager::SetupTAPluginIfEnable() {
  platform::Native().Call("com.vortela.ad.TAPlugin", "initialize", platform::CURRENT_ACTIVITY,
                          ProductAnalytics::GetAppId());
}

void AdManager::OnSdkInitSuccessCallBack() {
  _isVysdkInitSuccess = true;
  Handler().InitConsentManager(VySdk::GdprTool::GoogleUmp, ProjectConstants::PRIVACY_URL);
  VyAdHandler::ConsentCheckResultCallback.Add(this, [this](bool isSubjectToGdpr) {
    if (isSubjectToGdpr) ShowGdpr();
  });
  InitOpenAd();
}

void AdManager::InitOpenAd() {
  const std::string admobId = AdConfig::AndroidOpenAdAdmobId(), maxId = AdConfig::AndroidOpenAdMaxId();
  // Either identifier being empty is enough to leave the app-open plug-in unstarted.
  if (!IsRemoveAdsPurchased() && !admobId.empty() && !maxId.empty()) OpenAd::InitOpenAdPlugin(admobId, maxId);
}

void AdManager::ShowGdpr() {
  // Showing spends the permission. Without it the request is only remembered as pending; with it
  // both flags end up false, and a further dialog needs a new permission.
  _isPendingShowGdpr = !std::exchange(_enableShowGdpr, false);
  if (_isPendingShowGdpr) return;
  // When `ShowConsentDialog` returns false, the dialog counts as closed at once. Otherwise the
  // dismiss callback sets this to true.
  IsCloseGdpr = !VyAdSdk::ShowConsentDialog(false);
  VyAdHandler::ConsentDialogDismissCallback.Add(this, [this] { IsCloseGdpr = true; });
}

bool AdManager::ShowPendingGdprDialog() {
  // The permission must be set before `ShowGdpr` runs, or the request would just be marked pending
  // again. If no request is waiting, the permission stays for a consent check that ends later.
  _enableShowGdpr = true;
  if (!_isPendingShowGdpr) return false;
  ShowGdpr();
  return true;
}

bool AdManager::IsSubjectToGdpr() const { return VyAdSdk::IsSubjectToGdpr(); }

void AdManager::ForcedToShowGdpr() { VyAdSdk::ShowConsentDialog(true); }

void AdManager::ShowBanner() {
  if (IsRemoveAdsPurchased() || !_isEnableBanner) return;
  _isPendingBanner = true;
  SetBannerShowing(true);
  Handler().ShowAd(AdType::Banner::Default);
}

void AdManager::HideBanner() {
  // Without this, a banner that finishes loading after the call would bring itself back.
  _isPendingBanner = false;
  SetBannerShowing(false);
  Handler().HideAd(AdType::Banner::Default);
}

// Enabling only lifts the block. The banner returns with the next `ShowBanner`.
void AdManager::EnableBanner(bool enable) {
  _isEnableBanner = enable;
  if (!enable && _isBannerShowing) HideBanner();
}

void AdManager::SetBannerShowing(bool showing) {
  // Listeners hear of real changes only, so the second `ShowBanner` after a load stays silent.
  if (std::exchange(_isBannerShowing, showing) != showing) OnBannerChanged();
}

void AdManager::BannerLoadedSuccessCallBack() {
  if (!_isPendingBanner) return;
  ShowBanner();
  // `ShowBanner` sets the flag again, so it is cleared after the call. In the other order, each
  // later load would request the banner once more.
  _isPendingBanner = false;
}

bool AdManager::IsInterstitialReady() const {
  return _isVysdkInitSuccess && Handler().IsAdLoaded(AdType::Interstitial::Default);
}

void AdManager::ShowInterstitial(const std::string& unit) {
  const AdType& type = AdType::Interstitial::Default;
  // A player who bought ad removal is turned away without a report. The refusals below are each
  // reported with their reason.
  if (IsRemoveAdsPurchased()) return;
  if (!_isVysdkInitSuccess) return ReportVySdkInitFailEvent(GetAdUnitIdByType(type), unit);
  if (!_adDelegate->PassFirstInterstitialConfig()) {
    return ReportShowLimited(type, "Not reached the first game level", unit);
  }
  if (!_adDelegate->CanShowInterstitial(unit, _lastAdTime)) {
    return ReportShowLimited(type, "Not reached the time limit", unit);
  }
  // The request ends here even if the ad loads a moment later. `_lastAdTime` stays as it was, so
  // the next request is not held back by an ad nobody saw.
  if (!Handler().IsAdLoaded(type)) {
    ReportShowLimited(type, NOT_READY, unit);
    return Handler().TriggerAd(type);
  }
  Handler().ShowAd(type, unit);
  // Counts from the request for now; `OnAdClosed` moves it to the moment of closing.
  _lastAdTime = TimeUtils::GetUnixTimestamp();
}

void AdManager::ShowRewardVideo(const std::string& unit, std::function<void(bool)> callback) {
  LogRewardAdEventClick(unit);
  // The slot is taken as soon as the optional holds a value, even an empty function. A second
  // request gets false at once and leaves the first one undisturbed.
  if (!_rewardAdCallback) {
    _rewardAdCallback = std::move(callback);
    IEShowRewardVideo(unit);
  } else if (callback) {
    callback(false);
  }
}

void AdManager::ShowRewardVideo(const std::string& unit, engine::Lifetime owner, std::function<void(bool)> callback) {
  // The owner decides only about the answer. If the screen is gone, the ad still plays and the
  // slot is still freed.
  ShowRewardVideo(unit, [owner, callback = std::move(callback)](bool ok) {
    if (owner.IsAlive() && callback) callback(ok);
  });
}

// `unit` is taken by value because the routine goes on after its caller has returned, when a
// reference could dangle.
Routine AdManager::IEShowRewardVideo(std::string unit) {
  const AdType& type = AdType::RewardedVideo::MainRewarded;
  engine::ObjectRef overlay;
  if (!Handler().IsAdLoaded(type)) {
    overlay = _adDelegate->ShowLoading();
    Handler().TriggerAd(type);
  }
  // The checks fall at about 0, 1, 2 and so on to 7 seconds, and failure follows at about 8. An ad
  // that is already loaded is shown in the first pass, without overlay or wait.
  for (int checks = 0; checks < MAX_RETRY_COUNT; ++checks) {
    if (Handler().IsAdLoaded(type)) {
      _adDelegate->DismissLoading(overlay);
      Handler().ShowAd(type, unit);
      co_return;
    }
    co_await engine::Seconds(1);
  }
  if (_isVysdkInitSuccess) {
    ReportShowLimited(type, NOT_READY, unit);
  } else {
    ReportVySdkInitFailEvent(GetAdUnitIdByType(type), unit);
  }
  _adDelegate->DismissLoading(overlay);
  RewardVideoPlayFailCallBack();
}

void AdManager::RewardedVideoCloseCallBack() {
  // Game time runs again and the closing is announced before the callback, which may already ask
  // for another ad.
  OnAdClosed();
  NotifyRewardAdCallback(true);
}

void AdManager::RewardVideoPlayFailCallBack() {
  _adDelegate->ShowRewardFailToast();
  NotifyRewardAdCallback(false);
}

void AdManager::NotifyRewardAdCallback(bool ok) {
  // The slot is free before the call, which may ask for the next ad.
  const auto callback = std::exchange(_rewardAdCallback, std::nullopt);
  // The first test asks whether a request was waiting, the second whether it brought a function to
  // call.
  if (callback && *callback) (*callback)(ok);
}

void AdManager::LogRewardAdEventShow(const std::string& adUnit) {
  Managers::Analytics->LogEvent("Ad_rewarded_session_show", {{"palcement", adUnit}});
}

void AdManager::LogRewardAdEventClick(const std::string& adUnit) {
  const bool isOnline = platform::Device().Network != platform::Reachability::NotReachable;
  Managers::Analytics->LogEvent(
      "Ad_rewarded_video_click",
      {{"Palcement", adUnit}, {"IsVyInitialized", _isVysdkInitSuccess}, {"NetworkState", isOnline ? 1 : 0}});
}

void AdManager::OnAdShown(const char* countKey, const engine::Event<int>& onCount) {
  engine::Time::Scale = 0;
  OnEventHandler_AdShownCallBack();
  // With 4 views stored, 5 is saved and passed to the listeners.
  const int count = Managers::UserData->GetCount(countKey) + 1;
  platform::Prefs().SetInt(countKey, count);
  onCount(count);
}

void AdManager::OnAdClosed() {
  _lastAdTime = TimeUtils::GetUnixTimestamp();
  engine::Time::Scale = 1;
  OnEventHandler_AdClosedCallBack();
}

bool AdManager::IsRemoveAdsPurchased() const { return Managers::UserData->IsRemoveAds(); }

void AdManager::SetRemoveAds() { Handler().UpdateRemoveAdStatus(); }

void AdManager::OnRemoveAdsPurChased() {
  // `ShowBanner` checks the purchase only when called, so a banner already up has to be taken down
  // here.
  HideBanner();
  SetRemoveAds();
}

void AdManager::SetGameLevel(int level) { VyAdSdk::SetGameLevel(level); }

void AdManager::CheckOpenAdRestriction() { AdCallBridge::SendIntResult(static_cast<int>(TakeOpenAdRestriction())); }

// The order decides the answer when several reasons hold. `IsJumpToStoreToRate` is spent only if
// the question gets that far: asked while settings are open, this answers `InSettingDialog` and
// keeps the flag for the next question.
AdManager::OpenAdRestriction AdManager::TakeOpenAdRestriction() {
  if (!_adDelegate->PassFirstInterstitialConfig()) return OpenAdRestriction::NotFinishEnoughGames;
  if (_adDelegate->IsInSettingDialog()) return OpenAdRestriction::InSettingDialog;
  if (std::exchange(IsJumpToStoreToRate, false)) return OpenAdRestriction::JumpToStoreToRate;
  return IsRemoveAdsPurchased() ? OpenAdRestriction::RemoveAd : OpenAdRestriction::NoRestriction;
}

// An app-open ad also postpones the next interstitial.
void AdManager::OnOpenAdClosed() { _lastAdTime = TimeUtils::GetUnixTimestamp(); }

void AdManager::ReportShowLimited(const AdType& type, const std::string& limitation, const std::string& adUnit) {
  Handler().ReportShowAdLimitedByClient(type, limitation, adUnit);
}

void AdManager::ReportVySdkInitFailEvent(const std::string& unitId, const std::string& placement) {
  VyAdSdk::TrackEvent("Ad_Show", {{"AdUnitId", unitId}, {"Placement", placement}, {"Limitation", "VySdk init fail"}});
}

std::string AdManager::GetAdUnitIdByType(const AdType& type) {
  const VySdk::AdData* unit = AdConfig::GetAdData(type);
  // The table may have no unit of this type for the mediation in use.
  return unit ? unit->Id : "unknown";
}
