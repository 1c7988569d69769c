// What each of the plug-in's messages does to a unit, in order, and as which of the handler's events it goes on.

#include <optional>
#include <utility>

#include "ads/sdk/VyAdHandler.h"
#include "ads/sdk/VyLogger.h"

namespace VySdk {
namespace {

using enum LoadAdStatus;

/// Subscribes steps to the messages of one kind of ad. A step is a state for the unit, an event to raise, or a
/// function of the unit's id.
class Follower {
 public:
  // Keeps the address of the map, so the map must outlive the subscriptions. Copies of a follower
  // write to the same states.
  Follower(engine::Lifetime owner, std::map<std::string, LoadAdStatus>& states) : _owner(owner), _states(&states) {}

  template <class... Args, class... Steps>
  void operator()(const char* name, engine::Event<std::string, Args...>& message, Steps... steps) const {
    // Captures the follower by value, because the one in the calling method is gone by the time a
    // message arrives. The steps then run from left to right, so their order in each call below
    // decides which state a listener sees.
    message.Add(_owner, [=, *this](const std::string& id, const Args&... args) {
      VyLogger::D(fmt::format("{} --- adUnitId:{}{}", name, id, Details(name, args...)));
      (Take(steps, id, args...), ...);
    });
  }

 private:
  // The message's arguments pick the overload: none, an error, or a reward's label and amount. An
  // MRec load failure with the error "no fill" ends its log line with ";ErrorInfo:no fill".
  static std::string Details(std::string_view name) { return name.ends_with("OpenedEvent") ? "" : ";"; }
  static std::string Details(std::string_view name, const AdErrorText& error) {
    const bool isSpaced = name == "Rewarded_OnAdDisplayFailedEvent";
    return isSpaced ? "; ErrorInfo:" + error.value_or("") + "; " : ";ErrorInfo:" + error.value_or("");
  }
  static std::string Details(std::string_view, const std::string& label, int amount) {
    return fmt::format("; Label:{}; Amount:{};", label, amount);
  }

  // The step's type settles at compile time what happens. An event is raised with all of the
  // message's arguments, so its signature has to accept them.
  template <class Step, class... Args>
  void Take(const Step& step, const std::string& id, const Args&... args) const {
    if constexpr (std::is_same_v<Step, LoadAdStatus>) {
      (*_states)[id] = step;
    } else if constexpr (std::is_pointer_v<Step>) {
      (*step)(id, args...);
    } else {
      // A function gets the id alone, whatever else the message carries.
      step(id);
    }
  }

  engine::Lifetime _owner;
  std::map<std::string, LoadAdStatus>* _states;
};

}  // namespace

void VyAdHandler::FollowBanner() {
  using From = VySdkCallbacks::Banner;
  const Follower on(_untilAdsRemoved.get(), _loadKeyValues);
  // Runs on each banner result, but LoadNonBannerAds acts on the first one only.
  const auto loadOthers = [this](Id) { LoadNonBannerAds(); };
  // Success comes before the event, so a listener may show the banner right away. The other loads
  // begin after the listeners have run.
  on("Banner_OnAdLoadedEvent", From::OnBannerLoadedCallback, Success, &BannerLoadedSuccessCallBack, loadOthers);
  // The event comes before the state here, so a listener that asks for a new load while the unit
  // is still Loading is refused. A failure starts the other kinds too; otherwise a banner that
  // cannot load would hold them back.
  on("Banner_OnAdLoadFailedEvent", From::OnBannerLoadFailedCallback, &BannerLoadedFailedCallBack, Failed, loadOthers);
  on("Banner_OnAdClickedEvent", From::OnBannerClickedCallback, &BannerAdClickedCallback);
  on("Banner_OnAdCollapsedEvent", From::OnBannerCollapsedCallback, &BannerAdCollapsedCallback);
  on("Banner_OnAdExpandedEvent", From::OnBannerExpandedCallback, &BannerAdExpandedCallback);
}

void VyAdHandler::FollowMRec() {
  using From = VySdkCallbacks::MRec;
  const Follower on(_untilAdsRemoved.get(), _loadKeyValues);
  on("MRec_OnAdLoadedEvent", From::OnMRecLoadedCallback, Success, &MrecLoadedSuccessCallBack);
  // Failed is set first, so a listener may ask for another load from within the event. Nothing
  // here retries by itself.
  on("MRec_OnAdLoadFailedEvent", From::OnMRecLoadFailedCallback, Failed, &MrecLoadedFailedCallBack);
  on("MRec_OnAdClickedEvent", From::OnMRecClickedCallback, &MrecAdClickedCallback);
  on("MRec_OnAdCollapsedEvent", From::OnMRecCollapsedCallback, &MrecAdCollapsedCallback);
  on("MRec_OnAdExpandedEvent", From::OnMRecExpandedCallback, &MrecAdExpandedCallback);
}

void VyAdHandler::FollowInterstitial() {
  using From = VySdkCallbacks::Interstitial;
  // The first follower ends when ads are removed. The second lasts as long as the handler, so the
  // opened event still goes out for an ad that was on screen at that moment.
  const Follower on(_untilAdsRemoved.get(), _loadKeyValues), always(this, _loadKeyValues);
  const auto load = [this](Id id) { LoadInterstitial(id); };
  on("Interstitial_OnAdLoadedEvent", From::OnInterstitialAdLoadedCallback, Success, &InterstitialLoadedSuccessCallBack);
  on("Interstitial_OnAdLoadFailedEvent", From::OnInterstitialAdLoadFailedCallback, Failed,
     &InterstitialLoadedFailedCallBack);
  on("Interstitial_OnAdDisplayedEvent", From::OnInterstitialAdDisplayedCallback, Shown, &InterstitialShownCallBack);
  on("Interstitial_OnAdDisplayFailedEvent", From::OnInterstitialAdFailedToDisplayCallback, Failed,
     &InterstitialPlayFailedCallBack);
  // The load goes ahead if the display message has already set Shown, and is refused while the
  // unit is still Showing. After ads are removed, BeginLoad turns it down as well.
  always("Interstitial_OnAdOpenedEvent", From::OnInterstitialAdOpenedCallback, &InterstitialOpenedCallBack, load);
  on("Interstitial_OnAdClickedEvent", From::OnInterstitialAdClickedCallback, &InterstitialClickedCallBack);
  // Idle has to come before the load, since BeginLoad would refuse a unit that is still Showing.
  on("Interstitial_OnAdHiddenEvent", From::OnInterstitialAdClosedCallback, Idle, &InterstitialClosedCallBack, load);
}

void VyAdHandler::FollowOpenAd() {
  using From = VySdkCallbacks::OpenAd;
  const Follower on(_untilAdsRemoved.get(), _loadKeyValues), always(this, _loadKeyValues);
  const auto load = [this](Id id) { LoadOpenAd(id); };
  on("OpenAd_OnAdLoadedEvent", From::OnOpenAdLoadedCallback, Success, &OpenAdLoadedSuccessCallBack);
  on("OpenAd_OnAdLoadFailedEvent", From::OnOpenAdLoadFailedCallback, Failed, &OpenAdLoadedFailedCallBack);
  on("OpenAd_OnAdDisplayedEvent", From::OnOpenAdDisplayedCallback, Shown, &OpenAdShownCallBack);
  on("OpenAd_OnAdDisplayFailedEvent", From::OnOpenAdFailedToDisplayCallback, &OpenAdPlayFailedCallBack);
  // Depends on the state in the same way as the opened message of an interstitial.
  always("OpenAd_OnAdOpenedEvent", From::OnOpenAdOpenedCallback, &OpenAdOpenedCallBack, load);
  on("OpenAd_OnAdClickedEvent", From::OnOpenAdClickedCallback, &OpenAdClickedCallBack);
  on("OpenAd_OnAdHiddenEvent", From::OnOpenAdClosedCallback, Idle, &OpenAdClosedCallBack, load);
}

void VyAdHandler::FollowRewarded() {
  using From = VySdkCallbacks::Rv;
  // Owned by the handler itself, so rewarded videos keep working after ads are removed.
  const Follower on(this, _loadKeyValues);
  const auto noteReward = [this](Id) { _tempRvRewardedGotten = true; };
  // Takes the flag and the callback out before calling, so a callback that asks for another video
  // can store a new one without losing it. The reward message must come before the close message
  // to count; without it the callback gets false.
  const auto answer = [this](Id) {
    const bool isRewarded = std::exchange(_tempRvRewardedGotten, false);
    if (const auto callback = std::exchange(_rvRewardedCallBack, nullptr)) callback(isRewarded);
  };
  const auto load = [this](Id id) { LoadRewardedVideo(id); };
  on("Rewarded_OnAdLoadedEvent", From::OnRvAdLoadedCallback, Success, &RewardedVideoLoadedSuccessCallBack);
  on("Rewarded_OnAdLoadFailedEvent", From::OnRvAdLoadFailedCallback, Failed, &RewardedVideoLoadedFailedCallBack);
  on("OnAdRevenuePaidEvent", From::OnRvAdDisplayedCallback, Shown, &RewardedVideoPlaySuccessCallBack);
  // The state comes first, so that a listener who asks again gets a new load.
  on("Rewarded_OnAdDisplayFailedEvent", From::OnRvAdFailedToDisplayCallback, Failed, &RewardedVideoPlayFailedCallBack);
  // Starts no load, unlike the opened messages of the other full-screen kinds; the next video is
  // requested on closing.
  on("Rewarded_OnAdOpenedEvent", From::OnRvAdOpenedCallback, &RewardedVideoOpenedCallBack);
  on("Rewarded_OnAdClickedEvent", From::OnRvAdClickedCallback, &RewardedVideoClickCallBack);
  on("Rewarded_OnAdReceivedRewardEvent", From::OnRvAdRewardedCallback, noteReward, &RewardedVideoGetRewardCallBack);
  // The player's result is delivered first, and the next load comes last, once Idle allows it.
  on("Rewarded_OnAdHiddenEvent", From::OnRvAdClosedCallback, answer, Idle, &RewardedVideoCloseCallBack, load);
}

}  // namespace VySdk
