#pragma once

namespace VySdk {

/// The platform through which the plug-in fills ads.
enum class Mediation { Max = 0, Admob = 1 };
enum class GdprTool { Max = 0, GoogleUmp = 1 };
enum class AdPosition {
  BottomCenter = 0,
  Centered = 1,
  TopCenter = 2,
  BottomLeft = 3,
  BottomRight = 4,
  CenterLeft = 5,
  CenterRight = 6,
  TopLeft = 7,
  TopRight = 8,
};
/// The revenue milestones that the plug-in counts.
enum class CountedEvent { Top10 = 0, Top20 = 1, Top30 = 2, Top40 = 3, Top50 = 4, Top60 = 5 };

/// How the enums travel to and from the plug-in.
namespace Constants::Extensions {

constexpr int ToInt(Mediation mediation) { return mediation == Mediation::Admob ? 1 : 0; }
constexpr int ToInt(GdprTool tool) { return tool == GdprTool::GoogleUmp ? 1 : 0; }
constexpr int ToInt(AdPosition position) {
  return position >= AdPosition::BottomCenter && position <= AdPosition::TopRight ? static_cast<int>(position) : 0;
}
constexpr int ToInt(CountedEvent event) {
  return event >= CountedEvent::Top10 && event <= CountedEvent::Top60 ? static_cast<int>(event) + 1 : -1;
}
constexpr Mediation ToMediation(int number) { return number == 1 ? Mediation::Admob : Mediation::Max; }
constexpr Mediation Rc2Mediation(int number) { return ToMediation(number); }

}  // namespace Constants::Extensions

/// Values that the plug-in holds itself, apart from the game's remote configuration.
struct VyRemoteConfigKeys {
  static constexpr const char* AdSdkMediation = "ad_md_style";
  static constexpr const char* AdSdkEnableBanner = "adsdk_enable_banner";
  static constexpr const char* AdSdkEnableMRec = "adsdk_enable_mrec";
  static constexpr const char* AdSdkEnableInterstitial = "adsdk_enable_interstitial";
  static constexpr const char* AdSdkEnableRewarded = "adsdk_enable_rewarded";
};

/// Reasons that a game may give for not showing an ad.
struct VyAdShowLimitation {
  static constexpr const char* ADNotReady = "Ad Not Ready";
  static constexpr const char* RemoveAdsByPurchase = "Remove ads by purchasing";
};

}  // namespace VySdk
