/*
 * Takes the place of the ad plug-ins behind the native bridge: it defines their methods and
 * answers with callback messages. Loading puts an ad's id into _loaded, and showing takes it out
 * again. Depending on the mode, a show then fails, finishes at once, or puts up a test card whose
 * closing sends the last events. Consent works alike, with a dialog in place of the card, and the
 * player's answer is kept in the preferences. The plug-in's callbacks go out through Send, which
 * drops them in the silent mode.
 */
#include <map>
#include <set>

#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "platform/DeviceProfile.h"
#include "platform/NativeBridge.h"
#include "platform/Preferences.h"
#include "platform/SettingsStore.h"
#include "platform/StandIn.h"
#include "platform/desktop/standins/TestAdCard.h"

namespace platform {
namespace {

constexpr const char* PLUGIN = "com.vysdk.vyplugkit.VyBridgePlugin";
/// Settings: an object of the plug-in's own remote values, and whether the player falls under the consent rules.
constexpr const char* REMOTE_SETTING = "ad_plugin_remote";
constexpr const char* CONSENT_SETTING = "ad_consent_required";
// Once this key exists the player has answered, either way: ShowConsentDialog tests only its
// presence.
constexpr const char* CONSENT_PREFERENCE = "standin_ad_consent";
constexpr const char* ADS_SHOWN_PREFERENCE = "standin_ads_shown";
/// What a test ad is taken to earn, in dollars.
constexpr double REVENUE_PER_AD = 0.01;

/// The ad plug-ins. Their ads are test cards that load nothing from anywhere.
///
/// Modes: `fill` plays an ad at once, without a card; with `no-fill` nothing loads or shows; with `fail` ads load and
/// then fail to show. `consent` is a knob beside those, which makes the consent rules apply.
class AdsStandIn : public StandIn, public engine::Tracked {
 public:
  // The methods defined here capture `this`, so the object must live for as long as the bridge may
  // call them.
  AdsStandIn() : StandIn({"fill", "no-fill", "fail"}) {
    DefineStartUp();
    DefineValues();
    for (const char* kind : {"Interstitial", "OpenAd", "Rv", "Banner", "MRec"}) DefineLoading(kind);
    // Banners have their own show and hide methods. An MRec can be loaded and reports ready, but
    // showMRec is among the ignored methods, so none appears.
    for (const char* kind : {"Interstitial", "OpenAd", "Rv"}) {
      Define(std::string("show") + kind,
             [this, kind](const Json& arguments) { ShowFullScreen(kind, arguments.at(0)); });
    }
    // For an id that is not loaded, this hides a banner that is already on the screen.
    Define("showBanner", [this](const Json& arguments) { SetBannerShown(_loaded.contains(arguments.at(0))); });
    Define("hideBanner", [this](const Json&) { SetBannerShown(false); });
    DefineIgnored();
  }

  void SetMode(const std::string& text) override {
    // Returns before the base class sees the text, so the current mode stays in force. Nothing
    // here turns the setting off again.
    if (text == "consent") return Settings().Set(CONSENT_SETTING, true);
    StandIn::SetMode(text);
  }

 private:
  template <typename Body>
  static void Define(const std::string& method, Body body) {
    Native().Define(PLUGIN, method, body);
  }

  void DefineStartUp() {
    const auto initialize = [this](const Json& arguments) {
      // The first argument, if there is one, goes into the entry that switchMediationPlatform sets
      // and getPlatform returns.
      if (!arguments.empty()) _values["Platform"] = arguments[0];
      _isInitialized = true;
      Send("OnSdkInitializedCallback");
    };
    Define("initializeSdk", initialize);
    Define("initializeSdkWithMediation", initialize);
    Define("isSdkInitialized", [this](const Json&) { return _isInitialized; });
    Define("getSdkVersion", [](const Json&) { return "stand-in"; });
    Define("isSubjectToGDPR", [](const Json&) { return NeedsConsent(); });
    Define("initConsentManager", [this](const Json&) {
      Send("OnConsentCheckResult", {{"isSubjectToGDPR", NeedsConsent()}});
    });
    Define("showConsentDialog", [this](const Json& arguments) { return ShowConsentDialog(arguments.at(0)); });
  }

  void DefineValues() {
    // Defines a setter and a getter for one entry of _values. The lambdas keep `name` as a bare
    // pointer, so it must be a string literal. A getter called before its setter returns null.
    const auto keep = [this](const char* name, const std::string& setter, const std::string& getter) {
      Define(setter, [this, name](const Json& arguments) { _values[name] = arguments.at(0); });
      Define(getter, [this, name](const Json&) { return _values[name]; });
    };
    keep("Platform", "switchMediationPlatform", "getPlatform");
    keep("LogTa", "setIsLogTaEvent", "isLogTaEvent");
    keep("LogImpressions", "setIsLogFirebaseAdImpressionEvent", "isLogFirebaseAdImpressionEvent");
    Define("getFrequencyOfEvent", [](const Json&) { return 0; });
    // Worked out from the stored count of shown ads: 3 ads give 3 * 0.01 = 0.03.
    Define("getLtAdValue", [](const Json&) { return Prefs().GetInt(ADS_SHOWN_PREFERENCE) * REVENUE_PER_AD; });
    for (const char* getter : {"getRcString", "getRcDouble", "getRcInt", "getRcBool"}) Define(getter, RemoteValue);
  }

  void DefineLoading(const std::string& kind) {
    Define("load" + kind, [this, kind](const Json& arguments) { Load(kind, arguments.at(0)); });
    // _loaded holds the ids of all kinds together, so an id loaded as one kind is also ready as
    // another.
    Define("is" + kind + "Ready", [this](const Json& arguments) { return _loaded.contains(arguments.at(0)); });
    Define("destroy" + kind, [this, kind](const Json& arguments) {
      // erase returns how many ids it removed, so destroying a banner that was not loaded leaves
      // the screen as it is.
      if (_loaded.erase(arguments.at(0).get<std::string>()) && kind == "Banner") SetBannerShown(false);
    });
  }

  /// What a real plug-in would pass on to its ad networks, and the plug-ins that have no ad to show.
  static void DefineIgnored() {
    const std::map<std::string, std::vector<std::string>> ignored = {
        {PLUGIN,
         {"setDefaultMediationPlatform",
          "enableDebug",
          "showMediationDebugger",
          "setHasUserConsent",
          "setInterstitialReloadAfterFailed",
          "setOpenAdReloadAfterFailed",
          "setRVReloadAfterFailed",
          "enableBannerAutoRefresh",
          "showMRec",
          "hideMRec",
          "enableMRecAutoRefresh",
          "setBannerExtraParametersForMax",
          "setMRecExtraParametersForMax",
          "setInterstitialExtraParametersForMax",
          "setOpenAdExtraParametersForMax",
          "setRewardedExtraParametersForMax",
          "reportShowAdLimitedByClient",
          "setGameLevel",
          "setUserId",
          "setExtraParameter",
          "setDayCountSinceInstall",
          "setAdjustTokens",
          "trackEvent",
          "onRemoteConfigFetchCompleted"}},
        {"com.vortela.ad.TAPlugin", {"initialize"}},
        {"com.vortela.ad.OpenAd", {"initialize"}},
        {"com.vortela.utils.AdCallBridge", {"setIntResult"}},
        {"com.vortela.ad.VortelaAds", {"initialize", "showInterstitial", "showRewarded"}},
    };
    for (const auto& [plugIn, methods] : ignored) {
      for (const std::string& method : methods) Native().Define(plugIn, method, [](const Json&) {});
    }
  }

  /// The plug-in's own value, if it has one of the default's type. The game's remote configuration has no say.
  static Json RemoteValue(const Json& arguments) {
    const std::string key = arguments.at(0);
    const Json& fallback = arguments.at(1);
    const Json values = Settings().Get(REMOTE_SETTING);
    const Json value = values.contains(key) ? values[key] : Json();
    // JSON keeps integers and fractions as different types, so two numbers match whatever their
    // kinds: with the default 0.5, a value of 1 is accepted, but the text "1" gives 0.5. A missing
    // key gives null, which yields the default.
    return value.type() == fallback.type() || (value.is_number() && fallback.is_number()) ? value : fallback;
  }

  static bool NeedsConsent() { return Settings().GetBool(CONSENT_SETTING); }

  void Send(const std::string& type, Json message = Json::object()) const {
    message["type"] = type;
    // Silence drops only the message. The callers still change their state, so a load in this mode
    // does mark the ad as loaded.
    if (Mode() != SILENT) Native().Send("VySdkCallbacks", "OnVyCallback", ToText(message));
  }
  void SendAdEvent(const std::string& kind, const char* event, const std::string& id,
                   Json more = Json::object()) const {
    more["ad_id"] = id;
    // The kind "Rv" and the event "Closed" make "OnRvClosedCallback".
    Send("On" + kind + event + "Callback", std::move(more));
  }

  void Load(const std::string& kind, const std::string& id) {
    // A failed load does not remove the id, so an ad loaded earlier under it can still be shown.
    if (Mode() == "no-fill" || Device().Network == Reachability::NotReachable) {
      return SendAdEvent(kind, "LoadFailed", id, {{"error", "No fill"}});
    }
    // A set holds an id once, so loading it twice still allows only one show.
    _loaded.insert(id);
    SendAdEvent(kind, "Loaded", id);
  }

  void ShowFullScreen(const std::string& kind, const std::string& id) {
    // Comes before the erase, so the silent mode does not use up the ad.
    if (Mode() == SILENT) return;
    // The erase comes first, so a show refused because of an open card or the mode also uses up
    // the ad, and it has to be loaded again.
    if (!_loaded.erase(id) || _card || Mode() == "no-fill" || Mode() == "fail") {
      return SendAdEvent(kind, "DisplayFailed", id, {{"error", "The ad cannot be shown"}});
    }
    SendAdEvent(kind, "Displayed", id);
    // Counted when the ad appears, not when it closes. This is the count behind getLtAdValue.
    Prefs().SetInt(ADS_SHOWN_PREFERENCE, Prefs().GetInt(ADS_SHOWN_PREFERENCE) + 1);
    Native().Send("VortelaAdCallBridge", "OnAdImpressionRevenue", "");

    // Captures copies of kind and id, since with a card it runs after this method has returned.
    // Only "Rv" earns a reward, which is sent before the close event.
    const auto close = [this, kind, id] {
      if (kind == "Rv") SendAdEvent(kind, "Rewarded", id, {{"reward_label", "reward"}, {"reward_amount", 1}});
      SendAdEvent(kind, "Closed", id);
    };
    // Only the ASK mode shows a card. Otherwise the closing events are sent within this call,
    // right after "Displayed".
    if (Mode() != ASK) return close();
    _card = TestAdCard::Show(kind == "Rv");
    _card->OnClosed.Add(this, close);
  }

  void SetBannerShown(bool shown) {
    // The banner is made when first shown and afterwards only switched on and off. Hiding it
    // before that does nothing.
    if (shown && !_banner) {
      _banner = engine::Templates::Instantiate("StandIns/TestBanner");
      _banner->Persist();
    }
    if (_banner) _banner->SetActive(shown);
  }

  bool ShowConsentDialog(bool force) {
    // Unless forced, the dialog is due only under the consent rules and only until an answer is
    // stored. False also means that no dismissal will follow.
    if (!force && (!NeedsConsent() || Prefs().HasKey(CONSENT_PREFERENCE))) return false;
    if (Mode() != ASK) {
      // Nobody is asked here, so no answer is stored and a later call gets this far again.
      Send("OnConsentDialogDismiss");
    } else if (!_consentDialog) {
      // Made only if none is open, so a repeated call returns true and leaves the open dialog to
      // the player.
      _consentDialog = engine::Templates::Instantiate("StandIns/AdConsent");
      _consentDialog->Persist();
      _consentDialog->Find<engine::Button>("Bg/Allow")->OnClick.Add(this, [this] { AnswerConsent(true); });
      _consentDialog->Find<engine::Button>("Bg/Refuse")->OnClick.Add(this, [this] { AnswerConsent(false); });
    }
    return true;
  }

  void AnswerConsent(bool allowed) {
    if (!_consentDialog) return;
    // Clears the reference before the dialog goes, so a second press finds none and returns above,
    // and a later forced call can open a new dialog.
    std::exchange(_consentDialog, nullptr)->Destroy();
    Prefs().SetInt(CONSENT_PREFERENCE, allowed);
    Send("OnConsentDialogDismiss");
  }

  bool _isInitialized = false;
  Json _values = Json::object();
  std::set<std::string> _loaded;
  engine::Handle<TestAdCard> _card;
  engine::ObjectRef _banner;
  engine::ObjectRef _consentDialog;
};

const StandInRegistration<AdsStandIn> REGISTRATION("ads");

}  // namespace
}  // namespace platform
