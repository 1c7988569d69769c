/*
 * Decides when interstitials may interrupt, shows the waiting overlay and the failure toast, and
 * reports ad revenue milestones. Limits come from remote configuration and are read at each
 * question, so a new value applies at once. The constructor subscribes to the ad manager's revenue
 * event, which leads to `ReportTopLtAdRevenue` and from there to `ReportOnce` for each threshold.
 */
#include "ads/AdDelegate.h"

#include <map>

#include "Tovu/overlays/Tovu_Toast.h"
#include "ads/AdLoading.h"
#include "ads/AdManager.h"
#include "ads/sdk/VyAdSdk.h"
#include "backend/account/AccountManager.h"
#include "backend/analytics/AnalyticsManager.h"
#include "backend/cloud/CloudServicesManager.h"
#include "backend/data/UserDataManager.h"
#include "core/Managers.h"
#include "core/utils/TimeUtils.h"
#include "core/utils/Utils.h"
#include "settings/SettingsDialog.h"
#include "settings/framework/SettingsPanel.h"

namespace {

/// The event has the name of the threshold's key.
void ReportOnce(const char* reportedKey, const char* thresholdKey, double revenue) {
  // The stored mark is what keeps the event from being logged again, so it is written only after
  // logging. A threshold of 0 or less turns the report off. With a threshold of 0.5, a revenue of
  // 0.4 leaves no mark and is tried again at the next impression.
  if (Managers::UserData->GetInt(reportedKey) > 0) return;
  const double threshold = Managers::CloudServices->GetDoubleRemoteConfig(thresholdKey);
  if (threshold <= 0 || revenue < threshold) return;
  Managers::Analytics->LogEvent(thresholdKey, {{"currency", "USD"}, {"value", revenue}});
  Managers::UserData->SetInt(reportedKey, 1);
}

}  // namespace

AdDelegate::AdDelegate() { Managers::Ads->OnAdImpressionRevenue.Add(this, &AdDelegate::ReportTopLtAdRevenue); }

bool AdDelegate::PassFirstInterstitialConfig() {
  return Managers::UserData->CurrentPuzzleIndex() >=
         Managers::CloudServices->GetIntRemoteConfig(RemoteConfigKeys::FIRST_INTERSTITIAL);
}

bool AdDelegate::CanShowInterstitial(const std::string& unit, int64_t lastTime) {
  static const std::map<std::string, const char*> INTERVAL_KEYS = {
      {AdUnit::GameEnter, RemoteConfigKeys::INTERSTITIAL_INTERVAL_ENTER},
      {AdUnit::GameFinish, RemoteConfigKeys::INTERSTITIAL_INTERVAL_DONE},
      {AdUnit::GameRestart, RemoteConfigKeys::INTERSTITIAL_INTERVAL_RETRY},
      {AdUnit::GamePauseResume, RemoteConfigKeys::INTERSTITIAL_INTERVAL_PAUSE},
  };
  const auto key = INTERVAL_KEYS.find(unit);
  const int interval = key == INTERVAL_KEYS.end() ? 0 : Managers::CloudServices->GetIntRemoteConfig(key->second);
  // The comparison is strict: with an interval of 60 and a last ad at 1000, 1060 is refused and
  // 1061 passes. A negative interval switches the placement off. A placement without a key, such
  // as `AdBreak`, gets 0 and needs just one second since the last ad.
  return interval >= 0 && TimeUtils::GetUnixTimestamp() - lastTime > interval;
}

bool AdDelegate::IsInSettingDialog() {
  return SettingsDialog::IsShowing() || Brisko::Dialog::SettingsPanel::Current || Managers::Account->IsSigningIn();
}

engine::ObjectRef AdDelegate::ShowLoading() { return AdLoading::Show()->Object(); }

// The handle is not needed, because `AdLoading` keeps track of the one shared overlay.
void AdDelegate::DismissLoading(engine::ObjectRef /*loading*/) { AdLoading::Dismiss(); }

void AdDelegate::ShowRewardFailToast() {
  if (const engine::ObjectRef canvas = Utils::GetCurrentUiCanvas()) Tovu::Tovu_Toast::Show(canvas, "Toast-Load");
}

bool AdDelegate::CanShowGdprDirectly() const { return Utils::IsInGameScene(); }

void AdDelegate::ReportTopLtAdRevenue() {
  const double revenue = VySdk::VyAdSdk::GetLtAdValue();
  ReportOnce(UserDataKeys::HasReportedTop30AdRevenue, RemoteConfigKeys::TOP30_AD_REVENUE_VALUE, revenue);
  ReportOnce(UserDataKeys::HasReportedTop10AdRevenue, RemoteConfigKeys::TOP10_AD_REVENUE_VALUE, revenue);
}
