/*
 * Turns typed C++ calls into named calls on the ad plug-in. Each operation converts its arguments,
 * then the private Call makes sure the message receiver exists, packs the arguments into a JSON
 * array and hands them to the Invoke of the Bridge parameter. Because Bridge is the deriving
 * class, the choice of bridge is made at compile time, without virtual methods. Answers come back
 * as JSON and are converted to the result type, with null read as that type's default value.
 */
#pragma once

#include <string>
#include <type_traits>

#include "ads/sdk/Constants.h"
#include "ads/sdk/VyAttributionTokens.h"
#include "platform/Json.h"

namespace VySdk {

/// What the bridges to the ad plug-in share.
class VySdkBase {
 protected:
  using Text = const std::string&;

  /// Makes the object that receives the plug-in's messages, unless it has been made already.
  static void InitCallbacks();

  // Enums cross the bridge as integers, so every operation that takes one converts it here first.
  template <class E>
  static int ToInt(E value) {
    return Constants::Extensions::ToInt(value);
  }
  /// An empty placement is none.
  static platform::Json OrNull(Text text) { return text.empty() ? platform::Json() : platform::Json(text); }
  /// The native token object, as the calls to its builder in their order.
  static platform::Json ToNative(const VyAttributionTokens& tokens);
  /// Null stays null. Throws std::invalid_argument for a value that a bundle cannot hold.
  static platform::Json ToBundle(const platform::Json& parameters);
};

/// Every operation of the ad plug-in, each one call through `Bridge::Invoke`.
template <class Bridge>
class VySdkOperations : public VySdkBase {
 public:
  // The two overloads call different native methods; the one without an argument leaves the
  // mediation unnamed rather than sending a default.
  static void InitializeSdk(Mediation mediation) { Call("initializeSdkWithMediation", ToInt(mediation)); }
  static void InitializeSdk() { Call("initializeSdk"); }
  // A null answer reads as false, here and in the other yes-or-no queries.
  static bool IsSdkInitialized() { return Call<bool>("isSdkInitialized"); }
  static std::string GetSdkVersion() { return Call<std::string>("getSdkVersion"); }
  // A null answer becomes 0 before ToMediation sees it. The native name differs from the C++ one
  // here and in several operations below, so renaming a method must leave its string alone.
  static Mediation GetMediation() { return Constants::Extensions::ToMediation(Call<int>("getPlatform")); }
  static void SetDefaultMediation(Mediation mediation) { Call("setDefaultMediationPlatform", ToInt(mediation)); }
  static void SwitchMediation(Mediation mediation) { Call("switchMediationPlatform", ToInt(mediation)); }
  static void EnableDebug(bool enable) { Call("enableDebug", enable); }
  static void ShowMediationDebugger() { Call("showMediationDebugger"); }

  // Consent
  static void InitConsentManager(GdprTool tool, Text privacyPolicyLink) {
    // The link is sent as it is, so an empty one arrives as an empty string and not as null,
    // unlike a placement.
    Call("initConsentManager", ToInt(tool), privacyPolicyLink);
  }
  static bool IsSubjectToGdpr() { return Call<bool>("isSubjectToGDPR"); }
  // The result is the plug-in's immediate answer. The dialog's dismissal has its own event,
  // VySdkCallbacks::OnConsentDialogDismissCallback.
  static bool ShowConsentDialog(bool force) { return Call<bool>("showConsentDialog", force); }
  static void SetHasUserConsent(bool hasUserConsent) { Call("setHasUserConsent", hasUserConsent); }

  // Full-screen ads
  static void LoadInterstitial(Text adId, Text placement) { Call("loadInterstitial", adId, OrNull(placement)); }
  // Returns nothing about success; displayed and failed-to-display are events of
  // VySdkCallbacks::Interstitial, which carry the ad unit's id.
  static void ShowInterstitial(Text adId, Text placement) { Call("showInterstitial", adId, OrNull(placement)); }
  static void DestroyInterstitial(Text adId) { Call("destroyInterstitial", adId); }
  // The setting is sent with an ad unit's id, so each unit needs its own call.
  static void SetInterstitialReloadAfterFailed(Text adId, bool reload) {
    Call("setInterstitialReloadAfterFailed", adId, reload);
  }
  static bool IsInterstitialReady(Text adId) { return Call<bool>("isInterstitialReady", adId); }
  static void LoadOpenAd(Text adId, Text placement) { Call("loadOpenAd", adId, OrNull(placement)); }
  static void ShowOpenAd(Text adId, Text placement) { Call("showOpenAd", adId, OrNull(placement)); }
  static void DestroyOpenAd(Text adId) { Call("destroyOpenAd", adId); }
  static void SetOpenAdReloadAfterFailed(Text adId, bool reload) { Call("setOpenAdReloadAfterFailed", adId, reload); }
  static bool IsOpenAdReady(Text adId) { return Call<bool>("isOpenAdReady", adId); }
  static void LoadRv(Text adId, Text placement) { Call("loadRv", adId, OrNull(placement)); }
  static void ShowRv(Text adId, Text placement) { Call("showRv", adId, OrNull(placement)); }
  static void DestroyRv(Text adId) { Call("destroyRv", adId); }
  static void SetRVReloadAfterFailed(Text adId, bool reload) { Call("setRVReloadAfterFailed", adId, reload); }
  static bool IsRvReady(Text adId) { return Call<bool>("isRvReady", adId); }

  // Ads that share the screen with the game
  static void LoadBanner(Text adId, AdPosition position, Text placement) {
    // The position goes between the id and the placement. The arguments carry no names, so their
    // order is the contract with the native method.
    Call("loadBanner", adId, ToInt(position), OrNull(placement));
  }
  // Takes no position: that is passed when the banner is loaded.
  static void ShowBanner(Text adId, Text placement) { Call("showBanner", adId, OrNull(placement)); }
  static void HideBanner(Text adId) { Call("hideBanner", adId); }
  static void DestroyBanner(Text adId) { Call("destroyBanner", adId); }
  static void EnableBannerAutoRefresh(Text adId, bool enable) { Call("enableBannerAutoRefresh", adId, enable); }
  static bool IsBannerReady(Text adId) { return Call<bool>("isBannerReady", adId); }
  static void LoadMRec(Text adId, AdPosition position, Text placement) {
    Call("loadMRec", adId, ToInt(position), OrNull(placement));
  }
  static void ShowMRec(Text adId, Text placement) { Call("showMRec", adId, OrNull(placement)); }
  static void HideMRec(Text adId) { Call("hideMRec", adId); }
  static void DestroyMRec(Text adId) { Call("destroyMRec", adId); }
  static void EnableMRecAutoRefresh(Text adId, bool enable) { Call("enableMRecAutoRefresh", adId, enable); }
  static bool IsMRecReady(Text adId) { return Call<bool>("isMRecReady", adId); }

  // Parameters of one unit
  static void SetBannerExtraParametersForMax(Text adId, Text key, Text value) {
    // Key and value both travel as text, so a number or a flag must be written out by the caller.
    Call("setBannerExtraParametersForMax", adId, key, value);
  }
  static void SetMRecExtraParametersForMax(Text adId, Text key, Text value) {
    Call("setMRecExtraParametersForMax", adId, key, value);
  }
  static void SetInterstitialExtraParametersForMax(Text adId, Text key, Text value) {
    Call("setInterstitialExtraParametersForMax", adId, key, value);
  }
  static void SetOpenAdExtraParametersForMax(Text adId, Text key, Text value) {
    Call("setOpenAdExtraParametersForMax", adId, key, value);
  }
  static void SetRewardedExtraParametersForMax(Text adId, Text key, Text value) {
    Call("setRewardedExtraParametersForMax", adId, key, value);
  }

  // The player, and reports
  static void ReportShowAdLimitedByClient(Text adId, Text limitation, Text placement) {
    // The native method takes the placement before the limitation, the reverse of this signature.
    // Both are text, so swapping them would go unnoticed by the compiler.
    Call("reportShowAdLimitedByClient", adId, OrNull(placement), limitation);
  }
  static void SetGameLevel(int currentLevel) { Call("setGameLevel", currentLevel); }
  static void SetUserId(Text userIdentifier) { Call("setUserId", userIdentifier); }
  static void SetExtraParameter(Text key, Text value) { Call("setExtraParameter", key, value); }
  static void SetDayCountSinceInstall(int dayCount) { Call("setDayCountSinceInstall", dayCount); }
  // A null answer reads as 0, which a caller cannot tell from an event that was never counted.
  static int GetFrequencyOfEvent(CountedEvent event) { return Call<int>("getFrequencyOfEvent", ToInt(event)); }
  static double GetLtAdValue() { return Call<double>("getLtAdValue"); }
  // Tokens are not checked here: missing ones go out as null. The check for required tokens is in
  // VyAttributionTokens::Builder::Build.
  static void SetAttributionTokens(const VyAttributionTokens& tokens) { Call("setAdjustTokens", ToNative(tokens)); }
  static void TrackEvent(Text eventName, const platform::Json& parameters) {
    // The parameters are checked while the arguments are still being prepared, so when ToBundle
    // throws, the plug-in has not been called and no event is sent.
    Call("trackEvent", eventName, ToBundle(parameters));
  }
  static void SetIsLogTaEvent(bool isLog) { Call("setIsLogTaEvent", isLog); }
  static bool IsLogTaEvent() { return Call<bool>("isLogTaEvent"); }
  static void SetIsLogCloudAdImpressionEvent(bool isLog) { Call("setIsLogFirebaseAdImpressionEvent", isLog); }
  static bool IsLogCloudAdImpressionEvent() { return Call<bool>("isLogFirebaseAdImpressionEvent"); }

  // The plug-in's own remote configuration
  static std::string GetRcString(Text key, Text defaultValue) {
    // The default is sent along for the plug-in to apply. It is not used on this side: a null
    // answer gives an empty string here, and with a default of 5 GetRcInt would give 0. A bridge
    // that answers null has to define its own versions if the default is to be returned.
    return Call<std::string>("getRcString", key, defaultValue);
  }
  static double GetRcDouble(Text key, double defaultValue) { return Call<double>("getRcDouble", key, defaultValue); }
  static int GetRcInt(Text key, int defaultValue) { return Call<int>("getRcInt", key, defaultValue); }
  static bool GetRcBool(Text key, bool defaultValue) { return Call<bool>("getRcBool", key, defaultValue); }
  static void OnRemoteConfigFetchCompleted() { Call("onRemoteConfigFetchCompleted"); }

 private:
  // Result comes first so that callers can name it alone, as in Call<bool>, and have the argument
  // types deduced. Left out, it is void and the answer is dropped.
  template <class Result = void, class... Arguments>
  static Result Call(const char* method, const Arguments&... arguments) {
    // Comes before the call, so that a message the plug-in sends in response finds its receiver in
    // place.
    InitCallbacks();
    // Json::array forces a list, whatever the arguments are. A call without arguments sends an
    // empty array, and LoadInterstitial("a", "") sends ["a", null].
    const platform::Json answer = Bridge::Invoke(method, platform::Json::array({platform::Json(arguments)...}));
    // Null is tested before the conversion, which yields false, 0 or an empty string instead of an
    // attempt to convert null. The void case must be removed at compile time, as it has no value
    // to return.
    if constexpr (!std::is_void_v<Result>) return answer.is_null() ? Result() : answer.template get<Result>();
  }
};

}  // namespace VySdk
