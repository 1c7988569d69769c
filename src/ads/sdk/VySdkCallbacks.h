/*
 * Declares the events through which the game learns what the ad plug-in did, and the component
 * that raises them. The events are static and grouped by ad format, so a subscriber needs neither
 * the component nor its handle. The component is needed only to receive messages: its OnCreate
 * claims the single instance and subscribes, and OnVyCallback then raises events as messages
 * arrive.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace VySdk {

using AdErrorText = std::optional<std::string>;
/// Each carries the ad unit's id first.
using AdEvent = engine::Event<std::string>;
using AdFailureEvent = engine::Event<std::string, AdErrorText>;
/// Then the reward's label and amount.
using AdRewardEvent = engine::Event<std::string, std::string, int>;

/// Receives the ad plug-in's messages, one JSON object each, and raises the matching event.
class VySdkCallbacks : public engine::Component {
 public:
  // Used both to name the object that InitCallbacks creates and to subscribe to messages, so the
  // two always agree.
  static constexpr const char* OBJECT_NAME = "VySdkCallbacks";

  // Being static, it can be subscribed to before the receiver has been created.
  static inline engine::Event<> OnSdkInitializedCallback;
  /// Whether the player falls under the consent rules.
  static inline engine::Event<bool> OnConsentCheckResultCallback;
  static inline engine::Event<> OnConsentDialogDismissCallback;

  // One set of events serves all interstitial units, so a handler that cares about one unit must
  // compare the id. The two failure events add an error text.
  struct Interstitial {
    static inline AdEvent OnInterstitialAdLoadedCallback;
    static inline AdFailureEvent OnInterstitialAdLoadFailedCallback;
    static inline AdEvent OnInterstitialAdDisplayedCallback;
    static inline AdFailureEvent OnInterstitialAdFailedToDisplayCallback;
    static inline AdEvent OnInterstitialAdClickedCallback;
    static inline AdEvent OnInterstitialAdOpenedCallback;
    static inline AdEvent OnInterstitialAdClosedCallback;
  };
  struct OpenAd {
    static inline AdEvent OnOpenAdLoadedCallback;
    static inline AdFailureEvent OnOpenAdLoadFailedCallback;
    static inline AdEvent OnOpenAdDisplayedCallback;
    static inline AdFailureEvent OnOpenAdFailedToDisplayCallback;
    static inline AdEvent OnOpenAdClickedCallback;
    static inline AdEvent OnOpenAdOpenedCallback;
    static inline AdEvent OnOpenAdClosedCallback;
  };
  struct Rv {
    static inline AdEvent OnRvAdLoadedCallback;
    static inline AdFailureEvent OnRvAdLoadFailedCallback;
    static inline AdEvent OnRvAdDisplayedCallback;
    static inline AdFailureEvent OnRvAdFailedToDisplayCallback;
    static inline AdEvent OnRvAdClickedCallback;
    static inline AdEvent OnRvAdOpenedCallback;
    static inline AdEvent OnRvAdClosedCallback;
    // Raised by its own message, apart from OnRvAdClosedCallback. Nothing here fixes the order of
    // the two, so a handler should not rely on one preceding the other.
    static inline AdRewardEvent OnRvAdRewardedCallback;
  };
  // Has no displayed or failed-to-display events, unlike the full-screen formats, but reports
  // expanding and collapsing.
  struct Banner {
    static inline AdEvent OnBannerLoadedCallback;
    static inline AdFailureEvent OnBannerLoadFailedCallback;
    static inline AdEvent OnBannerClickedCallback;
    static inline AdEvent OnBannerOpenedCallback;
    static inline AdEvent OnBannerClosedCallback;
    static inline AdEvent OnBannerExpandedCallback;
    static inline AdEvent OnBannerCollapsedCallback;
  };
  struct MRec {
    static inline AdEvent OnMRecLoadedCallback;
    static inline AdFailureEvent OnMRecLoadFailedCallback;
    static inline AdEvent OnMRecClickedCallback;
    static inline AdEvent OnMRecOpenedCallback;
    static inline AdEvent OnMRecClosedCallback;
    static inline AdEvent OnMRecExpandedCallback;
    static inline AdEvent OnMRecCollapsedCallback;
  };

  // Empty until the first component's OnCreate has run.
  static engine::Handle<VySdkCallbacks> Instance() { return _instance; }

  /// Throws on a malformed message, and ignores one of an unknown type.
  void OnVyCallback(const std::string& properties);

 private:
  void OnCreate() override;

  // Set once by OnCreate, and the test there for an existing instance is what keeps later
  // components from subscribing.
  static inline engine::Handle<VySdkCallbacks> _instance;
};

}  // namespace VySdk
