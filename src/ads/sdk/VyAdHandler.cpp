/*
 * Maps slots to the current platform's ad units and drives each unit through its load states, all
 * held in _loadKeyValues. InitSDK subscribes to the plug-in's messages and starts it;
 * OnSdkInitialized then opens the handler to slot requests and begins the first loads. The load
 * methods pass through BeginLoad, which marks the unit as loading, and the message followers later
 * write the outcome into the same map. ShowAd shows a full-screen ad only from Success, and
 * banners and MRecs also have an on-screen flag in _BannerShow.
 */
#include "ads/sdk/VyAdHandler.h"

#include <algorithm>

#include "ads/sdk/AdConfig.h"
#include "ads/sdk/VyLogger.h"
#include "ads/sdk/VySdkBridge.h"
#include "platform/DeviceProfile.h"

namespace VySdk {
namespace {

using engine::Log;

/// Whether ads of this kind share the screen with the game.
bool IsInline(AdKind kind) { return kind == AdKind::Banner || kind == AdKind::MRec; }

const char* AsText(bool value) { return value ? "True" : "False"; }

}  // namespace

VyAdHandler& VyAdHandler::Instance() {
  static VyAdHandler handler;
  return handler;
}

// Reads the format switches, subscribes, then starts the plug-in. Initialized() turns true only
// later, in OnSdkInitialized.
void VyAdHandler::InitSDK(bool enableAd) {
  _enableAd = enableAd;
  _enabledAdFormats = VyEnabledAdFormats::Builder()
                          .BannerEnabled(VySdkBridge::GetRcBool(VyRemoteConfigKeys::AdSdkEnableBanner, true))
                          .MRecEnabled(VySdkBridge::GetRcBool(VyRemoteConfigKeys::AdSdkEnableMRec, true))
                          .InterEnabled(VySdkBridge::GetRcBool(VyRemoteConfigKeys::AdSdkEnableInterstitial, true))
                          .RewardedEnabled(VySdkBridge::GetRcBool(VyRemoteConfigKeys::AdSdkEnableRewarded, true))
                          .Build();
  if (_enableAd) {
    // Must exist before the four calls below, which tie subscriptions to it.
    if (!_untilAdsRemoved) _untilAdsRemoved = std::make_unique<engine::Tracked>();
    FollowInterstitial();
    FollowOpenAd();
    FollowBanner();
    FollowMRec();
  }
  // Followed whether or not ads are enabled, since rewarded videos remain on offer without them.
  FollowRewarded();
  // With every format off the plug-in is not started here, so the slot requests find no started
  // unit.
  if (!_enabledAdFormats.IsAnyEnabled()) return;

  _isInitSuccess = false;
  // Subscribed before InitializeSdk, so that an answer raised during that call is not missed.
  VySdkCallbacks::OnSdkInitializedCallback.Add(this, &VyAdHandler::OnSdkInitialized);
  // A setting of 1 picks Admob; any other number, or the default of 0, picks Max.
  currentmeidation = Constants::Extensions::Rc2Mediation(VySdkBridge::GetRcInt(VyRemoteConfigKeys::AdSdkMediation, 0));
  VySdkBridge::InitializeSdk(currentmeidation);
}

// Relays the plug-in's two consent messages to the handler's own events. The relays are in place
// before the consent manager starts, so an early result still gets through.
void VyAdHandler::InitConsentManager(GdprTool defaultGdprTool, const std::string& privacyPolicyLink) {
  VySdkCallbacks::OnConsentCheckResultCallback.Add(this, [](bool isSubject) { ConsentCheckResultCallback(isSubject); });
  VySdkCallbacks::OnConsentDialogDismissCallback.Add(this, [] { ConsentDialogDismissCallback(); });
  VySdkBridge::InitConsentManager(defaultGdprTool, privacyPolicyLink);
}

void VyAdHandler::OnSdkInitialized() {
  // Both flags are set before any load begins, because LoadNonBannerAds does nothing unless the
  // second is true.
  _isInitSuccess = _shouldLoadOtherAdsAfterBannerResult = true;
  for (const AdData* unit : AdConfig::CurrMediationAdUnitConfigArray()) SetStatusBydId(unit->Id, LoadAdStatus::Idle);
  // Destroy passes over units without a recorded state, so this reaches only those of the other
  // platform that have one.
  for (const AdData* unit : AdConfig::OppMediationAdUnitConfigArray()) Destroy(*unit);

  if (!_enableAd) {
    LoadAllOf(AdKind::RewardedVideo);
  } else if (_enabledAdFormats.IsBannerEnabled && !isDisableBanner()) {
    // The banner has the network to itself; its answer starts the others.
    LoadAllOf(AdKind::Banner);
  } else {
    // No banner answer will come in this case, so the other kinds start at once.
    LoadNonBannerAds();
  }
  OnSdkInitSuccessCallBack();
}

void VyAdHandler::LoadAllOf(AdKind kind) {
  for (const AdData* unit : AdConfig::CurrMediationAdUnitConfigArray()) {
    if (unit->Kind() == kind) LoadAdByData(*unit);
  }
}

void VyAdHandler::LoadNonBannerAds() {
  // Reading the flag also clears it, so one start of the plug-in leads to one pass. The first
  // banner result finds it true and loads the others; a second result finds it false and returns.
  if (!std::exchange(_shouldLoadOtherAdsAfterBannerResult, false)) return;
  for (const AdData* unit : AdConfig::CurrMediationAdUnitConfigArray()) {
    const AdKind kind = unit->Kind();
    // Open ads are left out here and load when they are triggered or when a message about an
    // earlier one asks for the next. Without ads only the rewarded videos qualify.
    if (kind == AdKind::RewardedVideo || (_enableAd && (kind == AdKind::Interstitial || kind == AdKind::MRec))) {
      LoadAdByData(*unit);
    }
  }
}

// An unknown unit counts as Idle and may therefore load. The lookup adds no entry, which matters
// because Destroy takes an entry as the sign of a known unit.
LoadAdStatus VyAdHandler::GetStatusBydId(Id id) const {
  const auto found = _loadKeyValues.find(id);
  return id.empty() || found == _loadKeyValues.end() ? LoadAdStatus::Idle : found->second;
}

// The other three states refuse a load: one is already under way, an ad is ready, or an ad is
// being shown.
bool VyAdHandler::IsNeedToLoadAd(Id id) const {
  const LoadAdStatus status = GetStatusBydId(id);
  return status == LoadAdStatus::Idle || status == LoadAdStatus::Shown || status == LoadAdStatus::Failed;
}

// Null means either that the plug-in has not started or that the slot has no unit, so callers
// cover both with one test.
const AdData* VyAdHandler::StartedUnit(const AdType& adType, bool complain) const {
  if (_isInitSuccess) return AdConfig::GetAdData(adType);
  if (complain) VyLogger::D("VySdk not initialize,please call InitSDK first.");
  return nullptr;
}

bool VyAdHandler::BeginLoad(AdKind kind, Id id) {
  // Open ads have no switch of their own and fall to the last case, so they follow the
  // interstitial switch.
  const bool isFormatOn = kind == AdKind::Banner          ? _enabledAdFormats.IsBannerEnabled
                          : kind == AdKind::MRec          ? _enabledAdFormats.IsMRecEnabled
                          : kind == AdKind::RewardedVideo ? _enabledAdFormats.IsRewardedEnabled
                                                          : _enabledAdFormats.IsInterEnabled;
  if (getPlacementDisableStatue(id) || !isFormatOn) return false;
  // Once ads are off, only rewarded videos get past this line.
  if ((!_enableAd && kind != AdKind::RewardedVideo) || !IsNeedToLoadAd(id)) return false;
  // Set before the caller reaches the plug-in, so a repeated request is refused and a result that
  // arrives during the call is not overwritten by Loading.
  SetStatusBydId(id, LoadAdStatus::Loading);
  return true;
}

void VyAdHandler::RequestBanner(Id id, AdPosition position, Id placement) {
  if (BeginLoad(AdKind::Banner, id)) VySdkBridge::LoadBanner(id, position, placement);
}

void VyAdHandler::RequestMrec(Id id, AdPosition position, Id placement) {
  if (BeginLoad(AdKind::MRec, id)) VySdkBridge::LoadMRec(id, position, placement);
}

void VyAdHandler::LoadInterstitial(Id id, Id placement) {
  if (BeginLoad(AdKind::Interstitial, id)) VySdkBridge::LoadInterstitial(id, placement);
}

void VyAdHandler::LoadOpenAd(Id id, Id placement) {
  if (BeginLoad(AdKind::OpenAd, id)) VySdkBridge::LoadOpenAd(id, placement);
}

void VyAdHandler::LoadRewardedVideo(Id id, Id placement) {
  if (BeginLoad(AdKind::RewardedVideo, id)) VySdkBridge::LoadRv(id, placement);
}

// The positions live in the derived types, so a unit whose Kind is Banner or MRec must really be a
// BannerData or MRecData; otherwise the reference cast throws std::bad_cast. Whether the plug-in
// has started is not checked here, but in callers such as TriggerAd.
void VyAdHandler::LoadAdByData(const AdData& adData, const std::string& placement) {
  const std::string& id = adData.Id;
  switch (adData.Kind()) {
    case AdKind::Banner: return RequestBanner(id, dynamic_cast<const BannerData&>(adData).BannerPosition, placement);
    case AdKind::MRec: return RequestMrec(id, dynamic_cast<const MRecData&>(adData).MrecPosition, placement);
    case AdKind::Interstitial: return LoadInterstitial(id, placement);
    case AdKind::OpenAd: return LoadOpenAd(id, placement);
    case AdKind::RewardedVideo: return LoadRewardedVideo(id, placement);
  }
}

void VyAdHandler::TriggerAd(const AdType& adType, const std::string& placement) {
  const AdData* unit = StartedUnit(adType, true);
  // A unit with an ad ready needs no load. Banners are loaded by the start-up and by ShowInline
  // instead.
  if (unit && !IsSuccessStatus(unit->Id) && unit->Kind() != AdKind::Banner) LoadAdByData(*unit, placement);
}

void VyAdHandler::ShowAd(const AdType& adType, const std::string& placement,
                         std::function<void(bool)> rvRewardedCallBack) {
  const AdData* unit = StartedUnit(adType, true);
  if (!unit) return;
  if (IsInline(unit->Kind())) return ShowInline(*unit, placement);
  if (unit->Kind() == AdKind::RewardedVideo) {
    _rvRewardedCallBack = std::move(rvRewardedCallBack);
    // Cleared for each new request, so that a reward noted earlier cannot count for this video.
    _tempRvRewardedGotten = false;
  }
  if (!IsSuccessStatus(unit->Id)) return;
  // Set before the plug-in is called, so that a display message raised during the call can still
  // move the unit on to Shown.
  SetStatusBydId(unit->Id, LoadAdStatus::Showing);
  switch (unit->Kind()) {
    case AdKind::Interstitial: return VySdkBridge::ShowInterstitial(unit->Id, placement);
    case AdKind::OpenAd: return VySdkBridge::ShowOpenAd(unit->Id, placement);
    // Only rewarded videos get here, because banners and MRecs returned above.
    default: return VySdkBridge::ShowRv(unit->Id, placement);
  }
}

void VyAdHandler::ShowInline(const AdData& unit, Id placement) {
  // A unit already marked as on screen is not shown again until Hide clears the mark.
  if (const auto shown = _BannerShow.find(unit.Id); shown != _BannerShow.end() && shown->second) return;
  const bool isBanner = unit.Kind() == AdKind::Banner;
  if (isBanner) Log::Info("GGGG: ShowBanner");
  // Without a loaded ad but with a network, the request becomes a load of every current unit of
  // this kind, and nothing is shown or marked. When offline, the show call goes out even though
  // the unit has not loaded.
  if (!IsSuccessStatus(unit.Id) && platform::Device().Network != platform::Reachability::NotReachable) {
    if (isBanner) Log::Info("GGGG: ShowBanner -- 1");
    return LoadAllOf(unit.Kind());
  }
  _BannerShow[unit.Id] = true;
  (isBanner ? VySdkBridge::ShowBanner : VySdkBridge::ShowMRec)(unit.Id, placement);
}

// True only in the Success state, so it turns false as soon as a full-screen ad begins to show.
bool VyAdHandler::IsAdLoaded(const AdType& adType) const {
  const AdData* unit = StartedUnit(adType);
  return unit && IsSuccessStatus(unit->Id);
}

void VyAdHandler::HideAd(const AdType& adType) {
  if (const AdData* unit = StartedUnit(adType)) Hide(*unit);
}

// Reads the on-screen mark and clears it in one step. For a unit without a mark, try_emplace first
// enters true, so the first Hide reaches the plug-in and a second one, which finds false, does
// not.
void VyAdHandler::Hide(const AdData& unit) {
  if (!IsInline(unit.Kind())) return;
  // A unit that we know nothing of may be on screen all the same.
  if (!std::exchange(_BannerShow.try_emplace(unit.Id, true).first->second, false)) return;
  (unit.Kind() == AdKind::Banner ? VySdkBridge::HideBanner : VySdkBridge::HideMRec)(unit.Id);
}

void VyAdHandler::DestroyAd(const AdType& adType) {
  const AdData* unit = StartedUnit(adType);
  if (!unit || !IsInline(unit->Kind())) return;
  // An MRec whose load is still under way is left alone; a banner is destroyed even then.
  if (unit->Kind() == AdKind::MRec && GetStatusBydId(unit->Id) == LoadAdStatus::Loading) return;
  Destroy(*unit);
  // Idle lets the unit load again, as Destroy itself leaves the state unchanged.
  SetStatusBydId(unit->Id, LoadAdStatus::Idle);
}

void VyAdHandler::Destroy(const AdData& unit) {
  // A unit without a recorded state has had no load started through BeginLoad, so the plug-in is
  // not bothered with it.
  if (unit.Id.empty() || !_loadKeyValues.contains(unit.Id)) return;
  switch (unit.Kind()) {
    case AdKind::Banner: return VySdkBridge::DestroyBanner(unit.Id);
    case AdKind::MRec: return VySdkBridge::DestroyMRec(unit.Id);
    case AdKind::Interstitial: return VySdkBridge::DestroyInterstitial(unit.Id);
    case AdKind::OpenAd: return VySdkBridge::DestroyOpenAd(unit.Id);
    case AdKind::RewardedVideo: return VySdkBridge::DestroyRv(unit.Id);
  }
}

void VyAdHandler::UpdateRemoveAdStatus() {
  // Only the first call after ads were enabled does the work; later ones find the flag already
  // false. From here on BeginLoad refuses every kind but rewarded videos.
  if (!std::exchange(_enableAd, false)) return;
  // Ends the subscriptions first, so the hiding and destroying below raise none of the events that
  // hang on them.
  _untilAdsRemoved.reset();
  for (const AdData* unit : AdConfig::CurrMediationAdUnitConfigArray()) {
    if (!IsInline(unit->Kind())) continue;
    Hide(*unit);
    Destroy(*unit);
  }
}

void VyAdHandler::EnableAdAutoRefresh(const AdType& adType, bool enable) {
  const AdData* unit = StartedUnit(adType);
  if (unit && unit->Kind() == AdKind::Banner) VySdkBridge::EnableBannerAutoRefresh(unit->Id, enable);
  if (unit && unit->Kind() == AdKind::MRec) VySdkBridge::EnableMRecAutoRefresh(unit->Id, enable);
}

void VyAdHandler::SetExtraParameterForMaxAd(const AdType& adType, const std::string& key, const std::string& value) {
  const AdData* unit = StartedUnit(adType, true);
  if (!unit) return;
  switch (unit->Kind()) {
    case AdKind::Banner: return VySdkBridge::SetBannerExtraParametersForMax(unit->Id, key, value);
    case AdKind::MRec: return VySdkBridge::SetMRecExtraParametersForMax(unit->Id, key, value);
    case AdKind::Interstitial: return VySdkBridge::SetInterstitialExtraParametersForMax(unit->Id, key, value);
    case AdKind::OpenAd: return VySdkBridge::SetOpenAdExtraParametersForMax(unit->Id, key, value);
    case AdKind::RewardedVideo: return VySdkBridge::SetRewardedExtraParametersForMax(unit->Id, key, value);
  }
}

// Looks the unit up directly instead of through StartedUnit, so the choice can be passed on before
// the plug-in has started. The next two setters and the report do the same.
void VyAdHandler::SetInterstitialReloadAfterFailed(const AdType::Interstitial& adType, bool reload) {
  if (const AdData* unit = AdConfig::GetAdData(adType)) VySdkBridge::SetInterstitialReloadAfterFailed(unit->Id, reload);
}

void VyAdHandler::SetOpenAdReloadAfterFailed(const AdType::OpenAd& adType, bool reload) {
  if (const AdData* unit = AdConfig::GetAdData(adType)) VySdkBridge::SetOpenAdReloadAfterFailed(unit->Id, reload);
}

void VyAdHandler::SetRvReloadAfterFailed(const AdType::RewardedVideo& adType, bool reload) {
  if (const AdData* unit = AdConfig::GetAdData(adType)) VySdkBridge::SetRVReloadAfterFailed(unit->Id, reload);
}

void VyAdHandler::ReportShowAdLimitedByClient(const AdType& adType, const std::string& limitation,
                                              const std::string& placement) {
  if (const AdData* unit = AdConfig::GetAdData(adType)) {
    VySdkBridge::ReportShowAdLimitedByClient(unit->Id, limitation, placement);
  }
}

// True means disabled. BeginLoad then refuses new loads for the unit, but an ad that is loaded or
// on screen stays as it is.
void VyAdHandler::setPlacementDisableStatue(const std::string& adUnitId, bool status) {
  Log::Info("VyAdSdk --- setPlacementDisableStatue adUnitId : {},status : {}", adUnitId, AsText(status));
  _placementStatue[adUnitId] = status;
}

bool VyAdHandler::getPlacementDisableStatue(const std::string& adUnitId) const {
  constexpr const char* PREFIX = "VyAdSdk --- getPlacementDisableStatue adUnitId : ";
  const auto found = _placementStatue.find(adUnitId);
  const bool isKnown = !adUnitId.empty() && found != _placementStatue.end();
  Log::Info("{}{}", PREFIX, adUnitId);
  // The lowercase text sets a unit without an entry apart from one that was switched on again,
  // which logs "False".
  Log::Info("{}{}", PREFIX, isKnown ? AsText(found->second) : "false ");
  return isKnown && found->second;
}

// One disabled banner unit is enough for true, even if others are on. The start-up then skips the
// banner stage and loads the other kinds directly.
bool VyAdHandler::isDisableBanner() const {
  return std::ranges::any_of(AdConfig::CurrMediationAdUnitConfigArray(), [this](const AdData* unit) {
    return unit->Kind() == AdKind::Banner && getPlacementDisableStatue(unit->Id);
  });
}

}  // namespace VySdk
