/*
 * Turns each text message of the ad plug-in into one of the static events of VySdkCallbacks.
 * OnCreate subscribes the first component to the messages. From then on OnVyCallback parses each
 * one, looks up its type in a table of events and lets the Raise overload for that event's
 * signature pull the arguments out of the JSON. A new message type needs a table entry, and a new
 * signature also needs a variant alternative and a Raise overload.
 */
#include "ads/sdk/VySdkCallbacks.h"

#include <map>
#include <string_view>
#include <variant>

#include "ads/sdk/Messages.h"
#include "ads/sdk/VyLogger.h"
#include "platform/NativeBridge.h"

namespace VySdk {
namespace {

using namespace Utils::Extensions;
using platform::Json;

// The overloads share one shape so that std::visit can call them alike; this one ignores the
// message, as its event carries nothing.
void Raise(const engine::Event<>& event, const Json&) { event(); }
void Raise(const engine::Event<bool>& event, const Json& message) { event(ShouldShow(message)); }
void Raise(const AdEvent& event, const Json& message) { event(AdID(message)); }
// Failure events add the error text, which is optional, so handlers must be ready for its absence.
void Raise(const AdFailureEvent& event, const Json& message) { event(AdID(message), AdError(message)); }
void Raise(const AdRewardEvent& event, const Json& message) {
  event(AdID(message), RewardLabel(message), RewardAmount(message));
}

}  // namespace

void VySdkCallbacks::OnCreate() {
  // A second component stops here, before subscribing. Otherwise every message would be handled
  // twice, and a reward could be granted twice.
  if (_instance) return;
  _instance = this;
  Object()->Persist();
  // The method name is text that the sender addresses, so it must stay in step with the plug-in
  // even if the C++ method is renamed.
  platform::Native().OnMessage(OBJECT_NAME, "OnVyCallback").Add(this, &VySdkCallbacks::OnVyCallback);
}

void VySdkCallbacks::OnVyCallback(const std::string& properties) {
  using AnyEvent = std::variant<engine::Event<>*, engine::Event<bool>*, AdEvent*, AdFailureEvent*, AdRewardEvent*>;
  // Built once, at the first message. The keys are string literals, which last as long as the
  // program, so views of them are enough. They do not always match the event names: the two
  // consent keys lack the Callback ending, and OnRvDisplayFailedCallback leads to
  // OnRvAdFailedToDisplayCallback.
  static const std::map<std::string_view, AnyEvent> EVENT_OF_TYPE = {
      {"OnSdkInitializedCallback", &OnSdkInitializedCallback},
      {"OnConsentCheckResult", &OnConsentCheckResultCallback},
      {"OnConsentDialogDismiss", &OnConsentDialogDismissCallback},
      {"OnInterstitialLoadedCallback", &Interstitial::OnInterstitialAdLoadedCallback},
      {"OnInterstitialLoadFailedCallback", &Interstitial::OnInterstitialAdLoadFailedCallback},
      {"OnInterstitialDisplayedCallback", &Interstitial::OnInterstitialAdDisplayedCallback},
      {"OnInterstitialDisplayFailedCallback", &Interstitial::OnInterstitialAdFailedToDisplayCallback},
      {"OnInterstitialClickedCallback", &Interstitial::OnInterstitialAdClickedCallback},
      {"OnInterstitialOpenedCallback", &Interstitial::OnInterstitialAdOpenedCallback},
      {"OnInterstitialClosedCallback", &Interstitial::OnInterstitialAdClosedCallback},
      {"OnOpenAdLoadedCallback", &OpenAd::OnOpenAdLoadedCallback},
      {"OnOpenAdLoadFailedCallback", &OpenAd::OnOpenAdLoadFailedCallback},
      {"OnOpenAdDisplayedCallback", &OpenAd::OnOpenAdDisplayedCallback},
      {"OnOpenAdDisplayFailedCallback", &OpenAd::OnOpenAdFailedToDisplayCallback},
      {"OnOpenAdClickedCallback", &OpenAd::OnOpenAdClickedCallback},
      {"OnOpenAdOpenedCallback", &OpenAd::OnOpenAdOpenedCallback},
      {"OnOpenAdClosedCallback", &OpenAd::OnOpenAdClosedCallback},
      {"OnRvLoadedCallback", &Rv::OnRvAdLoadedCallback},
      {"OnRvLoadFailedCallback", &Rv::OnRvAdLoadFailedCallback},
      {"OnRvDisplayedCallback", &Rv::OnRvAdDisplayedCallback},
      {"OnRvDisplayFailedCallback", &Rv::OnRvAdFailedToDisplayCallback},
      {"OnRvClickedCallback", &Rv::OnRvAdClickedCallback},
      {"OnRvOpenedCallback", &Rv::OnRvAdOpenedCallback},
      {"OnRvClosedCallback", &Rv::OnRvAdClosedCallback},
      {"OnRvRewardedCallback", &Rv::OnRvAdRewardedCallback},
      {"OnBannerLoadedCallback", &Banner::OnBannerLoadedCallback},
      {"OnBannerLoadFailedCallback", &Banner::OnBannerLoadFailedCallback},
      {"OnBannerClickedCallback", &Banner::OnBannerClickedCallback},
      {"OnBannerOpenedCallback", &Banner::OnBannerOpenedCallback},
      {"OnBannerClosedCallback", &Banner::OnBannerClosedCallback},
      {"OnBannerExpandedCallback", &Banner::OnBannerExpandedCallback},
      {"OnBannerCollapsedCallback", &Banner::OnBannerCollapsedCallback},
      {"OnMRecLoadedCallback", &MRec::OnMRecLoadedCallback},
      {"OnMRecLoadFailedCallback", &MRec::OnMRecLoadFailedCallback},
      {"OnMRecClickedCallback", &MRec::OnMRecClickedCallback},
      {"OnMRecOpenedCallback", &MRec::OnMRecOpenedCallback},
      {"OnMRecClosedCallback", &MRec::OnMRecClosedCallback},
      {"OnMRecExpandedCallback", &MRec::OnMRecExpandedCallback},
      {"OnMRecCollapsedCallback", &MRec::OnMRecCollapsedCallback},
  };

  // Logged before parsing, so that a malformed message still shows up in the debug log when the
  // next step throws.
  VyLogger::D("OnVyCallback:" + properties);
  const Json message = VySdkUtils::Json2Dict(properties);
  const auto found = EVENT_OF_TYPE.find(CallbackType(message));
  // The event's static type in each alternative picks the Raise overload, so a table entry cannot
  // be raised with the wrong arguments.
  if (found != EVENT_OF_TYPE.end()) std::visit([&](const auto* event) { Raise(*event, message); }, found->second);
}

}  // namespace VySdk
