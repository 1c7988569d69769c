/*
 * Sends the game's calls to the in-house ad plug-in and turns its JSON messages into events and
 * analytics. Messages arrive through `AdCallBridge` and end in `HandleEvent`, which picks the
 * callback by event and format.
 */
#include "ads/InhouseAd.h"

#include "backend/analytics/AnalyticsManager.h"
#include "core/Managers.h"
#include "engine/base/Time.h"
#include "platform/NativeBridge.h"
#include "platform/OutsideJson.h"

using platform::CURRENT_ACTIVITY;
using platform::Json;
using platform::Native;

namespace {

constexpr const char* PLUGIN = "com.vortela.ad.VortelaAds";
constexpr double READY_AFTER_SECONDS = 30;

}  // namespace

void InhouseAd::Initialize(const std::string& targetPkg, const std::string& videoUrl) {
  Native().Call(PLUGIN, "initialize", CURRENT_ACTIVITY, targetPkg, videoUrl);
}

// Goes by the clock alone and does not ask the plug-in. At exactly 30 seconds the answer is still
// false.
bool InhouseAd::IsReady() { return engine::Time::RealNow > READY_AFTER_SECONDS; }

void InhouseAd::ShowInterstitial() { Native().Call(PLUGIN, "showInterstitial", CURRENT_ACTIVITY); }

void InhouseAd::ShowRewardedVideo() { Native().Call(PLUGIN, "showRewarded", CURRENT_ACTIVITY); }

void InhouseAd::HandleEvent(const std::string& message) {
  const Json parsed = platform::ParseOutsideJson(message);
  const auto text = [&](const char* key) {
    // A missing or non-text value becomes a JSON null, which equals none of the names compared
    // below.
    return parsed.contains(key) && parsed[key].is_string() ? parsed[key] : Json();
  };
  const Json event = text("evt"), format = text("format");

  // A `SHOW` without a format is ignored. One with an unknown format raises no callback but is
  // still logged.
  if (event == "SHOW" && parsed.contains("format")) {
    if (format == "Interstitial") OnInterstitialShowCallback();
    if (format == "Rewarded") OnRewardedVideoShowCallback();
    Managers::Analytics->LogEvent("Ad_inhouse_show", {{"adformat", format}});
  } else if (event == "CLOSE") {
    if (format == "Interstitial") OnInterstitialCloseCallback();
    if (format == "Rewarded") OnRewardedVideoCloseCallback();
  } else if (event == "CLICK") {
    Managers::Analytics->LogEvent("Ad_inhouse_click", {{"adformat", format}});
  }
}
