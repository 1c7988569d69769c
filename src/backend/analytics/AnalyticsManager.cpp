/*
 * Sends each game event to several analytics services and keeps the launch statistics. Startup
 * brings the services up, then works out retention and login days from times stored in the user
 * data. LogEvent is the general path; purchases and other revenue have their own, because the
 * services differ in the parameters they get and in which events they accept. Reports run inside
 * Quietly, so that a failing service does not stop the game.
 */
#include "backend/analytics/AnalyticsManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "backend/account/AccountManager.h"
#include "backend/analytics/AttributionTokens.h"
#include "backend/analytics/IapLogInfo.h"
#include "backend/analytics/ProductAnalytics.h"
#include "backend/analytics/SocialEventNames.h"
#include "backend/analytics/VortelaAnalytics.h"
#include "backend/cloud/CloudServicesManager.h"
#include "backend/data/UserDataManager.h"
#include "core/Managers.h"
#include "core/ProjectConstants.h"
#include "core/utils/TimeUtils.h"
#include "platform/Application.h"
#include "platform/services/AttributionService.h"

namespace {

constexpr float ATTRIBUTION_DELAY_SECONDS = 10;
// Retention is reported for days 1 to 7 after the first launch.
constexpr int LAST_RETENTION_DAY = 7;

/// The game must never suffer for its statistics.
template <class F>
void Quietly(F report) {
  // Catches what derives from std::exception. A throw also skips the rest of the same report, so
  // services called later in it miss that event.
  try {
    report();
  } catch (const std::exception& error) {
    engine::Log::Warning("Analytics: {}", error.what());
  }
}

EventParams Joined(EventParams first, const EventParams& second) {
  // On a shared key the second set wins. A null set means no extra parameters and must be skipped,
  // since `update` throws on anything but an object.
  if (second.is_object()) first.update(second);
  return first;
}

void LogIapAction(const std::string& name, const IapLogInfo& info) {
  engine::Log::Info("LogIapActionEvent:{0}, revenue:{1}, currency:{2}, env:{3}", name, info.Revenue, info.Currency,
                    info.IapEnv);
}

/// Does nothing for an event without a token.
void TrackAttributionEvent(const std::string& name, const EventParams& parameters, platform::AttributionEvent event) {
  // The lookup decides whether the event is sent at all: a name missing from AttributionTokens
  // yields an empty token.
  event.Token = AttributionTokens::Get(name).value_or("");
  if (event.Token.empty()) return;
  for (const auto& [key, value] : parameters.items()) event.CallbackParameters.emplace_back(key, ParamText(value));
  platform::Attribution().Track(event);
}

}  // namespace

// TrackUserLaunchTime comes after the services are started because it can log a retention event
// and set user properties.
void AnalyticsManager::Startup() {
  engine::Log::Info("AnalyticsManager starting...");
  ProductAnalytics::StartHook();
  InitAttribution();
  VortelaAnalytics::Initialize(Object());
  Managers::Account->InitFacebook([] { platform::Social().ActivateApp(); });
  TrackUserLaunchTime();
  _status = ManagerStatus::Started;
}

void AnalyticsManager::LogEvent(const std::string& name, const EventParams& parameters) {
  engine::Log::Info("LogEvent:{}", name);
  Quietly([&] {
    Managers::CloudServices->LogEvent(name, parameters);
    LogAttributionEvent(name, parameters);
    LogSocialEvent(name, parameters);
    ProductAnalytics::LogEvent(name, parameters);
    // This service takes just two families by prefix: "Game_start" would pass, "SignOut_click"
    // does not.
    if (name.starts_with("Game") || name.starts_with("Notification")) VortelaAnalytics::LogEvent(name, parameters);
  });
}

void AnalyticsManager::LogAttributionEvent(const std::string& name, const EventParams& parameters) {
  TrackAttributionEvent(name, parameters, {});
}

void AnalyticsManager::LogAttributionRevenueEvent(const std::string& name, const EventParams& parameters,
                                                  double revenue, const std::string& currency) {
  TrackAttributionEvent(name, parameters, {.Revenue = revenue, .Currency = currency});
}

// Names outside the SocialEventNames list are dropped silently.
void AnalyticsManager::LogSocialEvent(const std::string& name, const EventParams& parameters) {
  if (SocialEventNames::Events().contains(name)) platform::Social().LogAppEvent(name, parameters);
}

void AnalyticsManager::SetUserProperty(const std::string& key, int value) {
  Managers::CloudServices->SetUserProperty(key, value);
  ProductAnalytics::SetUserProperty(key, value);
}

void AnalyticsManager::SetUserProperty(const std::string& key, double value) {
  Managers::CloudServices->SetUserProperty(key, value);
  ProductAnalytics::SetUserProperty(key, value);
}

void AnalyticsManager::SetUserProperty(const std::string& key, const std::string& value) {
  Managers::CloudServices->SetUserProperty(key, value);
  ProductAnalytics::SetUserProperty(key, value);
}

void AnalyticsManager::SetSuperProperties(const std::string& key, const platform::Json& value) {
  ProductAnalytics::SetSuperProperties(key, value);
}

void AnalyticsManager::LogIapClickEvent(const IapLogInfo& info) {
  LogIapAction("IAP_click", info);
  DoLogIapEvent("IAP_click", nullptr, info);
}

void AnalyticsManager::LogIapFailEvent(const EventParams& parameters, const IapLogInfo& info) {
  LogIapAction("IAP_fail", info);
  DoLogIapEvent("IAP_fail", parameters, info);
}

// One purchase gives three events: one by product type, the common "IAP_success" and one named
// after the product.
void AnalyticsManager::LogIapSuccessEvent(const IapLogInfo& info) {
  const std::string successName =
      info.ProductType == ProductType::Consumable ? "buy_success" : "purchased_lifetime_success";
  std::string productName = "buy_" + info.ProductId;
  // A product id such as "shop.coins.small" gives the event "buy_shop_coins_small".
  std::ranges::replace(productName, '.', '_');

  LogIapAction(successName, info);
  DoLogIapEvent(successName, nullptr, info);
  DoLogIapEvent("IAP_success", nullptr, info);
  DoLogIapEvent(productName, nullptr, info);
  // Sent for one of the three names only, so that the attribution service does not count the
  // revenue three times.
  Quietly([&] { LogAttributionRevenueEvent(successName, info.GetRevenueParam(), info.Revenue, info.Currency); });
}

// The cloud service gets its own parameter set, the others the revenue set. Attribution is left
// out here; LogIapSuccessEvent reports to it separately.
void AnalyticsManager::DoLogIapEvent(const std::string& eventName, const EventParams& parameters,
                                     const IapLogInfo& info) {
  Quietly([&] {
    const EventParams revenueParameters = Joined(info.GetRevenueParam(), parameters);
    Managers::CloudServices->LogEvent(eventName, Joined(info.GetCloudParam(), parameters));
    LogSocialEvent(eventName, revenueParameters);
    ProductAnalytics::LogEvent(eventName, revenueParameters);
    VortelaAnalytics::LogEvent(eventName, revenueParameters);
  });
}

void AnalyticsManager::LogRevenueEvent(const std::string& name, const EventParams& parameters, double revenue,
                                       const std::string& currency, const std::string& iapEnv) {
  engine::Log::Info("LogRevenueEvent:{0}, revenue:{1}, currency:{2}, env:{3}", name, revenue, currency, iapEnv);
  Quietly([&] {
    // The caller's parameters are joined last, so they can override value, currency and iapEnv.
    const EventParams withRevenue =
        Joined({{"value", revenue}, {"currency", currency}, {"iapEnv", iapEnv}}, parameters);
    // Revenue from any other environment stays out of the cloud and attribution figures, but still
    // reaches the social and product analytics.
    if (iapEnv == "PROD") {
      Managers::CloudServices->LogEvent(name, withRevenue);
      LogAttributionRevenueEvent(name, parameters, revenue, currency);
    }
    LogSocialEvent(name, parameters);
    ProductAnalytics::LogEvent(name, withRevenue);
  });
}

std::string AnalyticsManager::AttributionId() const { return platform::Attribution().DeviceId(); }

void AnalyticsManager::InitAttribution() {
  platform::Attribution().Start({.AppToken = ProjectConstants::ATTRIBUTION_APP_TOKEN,
                                 .IsProduction = true,
                                 .IsLogging = false,
                                 .SocialAppId = platform::Social().AppId(),
                                 .UrlStrategy = "india",
                                 .IsPreinstallTracking = _preinstallTrackingEnabled});
  TrackAttribution();
}

// Reads the attribution record once per start, after the delay. If there is none by then, nothing
// is sent until a later start.
engine::Task<> AnalyticsManager::TrackAttribution() {
  co_await engine::Seconds(ATTRIBUTION_DELAY_SECONDS);
  Quietly([] {
    const platform::AttributionRecord record = platform::Attribution().Record().value_or(platform::AttributionRecord());
    const std::string joined = record.Network + record.Campaign + record.Adgroup + record.Creative;
    // The joined fields serve as a fingerprint: the record is reported when it differs from the
    // last one reported, not at every start.
    if (joined.empty() || joined == Managers::UserData->GetString(UserDataKeys::AttributionInfoStr)) return;
    ProductAnalytics::TrackAttribution(record);
    // Stored after the report, so that a report that throws is tried again at the next start.
    Managers::UserData->SetString(UserDataKeys::AttributionInfoStr, joined);
  });
}

void AnalyticsManager::TrackUserLaunchTime() {
  UserDataManager& user = *Managers::UserData;
  const int now = static_cast<int>(TimeUtils::GetUnixTimestamp());
  // Zero stands for no launch recorded yet. The install version is written only in this case and
  // so keeps the version first run.
  if (user.FirstLaunchTime() == 0) {
    user.SetFirstLaunchTime(now);
    user.SetInstallVersion(platform::Application::VERSION);
  }
  TrackRetention(int64_t{now} - user.FirstLaunchTime());
  if (!TimeUtils::IsToday(user.LastLaunchTime())) CountLoginDay(user.LastLaunchTime());
  // Overwritten last, because the login-day check above needs the previous launch.
  user.SetLastLaunchTime(now);
}

void AnalyticsManager::TrackRetention(int64_t secondsSinceFirstLaunch) {
  // Counts full days since the first launch, not calendar dates: 100,000 seconds is day 1, and
  // anything under 86,400 is day 0 and reports nothing. A clock set back gives a negative span,
  // which is skipped too.
  const int day = static_cast<int>(secondsSinceFirstLaunch / TimeUtils::SECONDS_PER_DAY);
  // The last reported day is remembered, so several launches on one day log a single event. Days
  // without a launch are not made up later.
  if (day < 1 || day > LAST_RETENTION_DAY || day == Managers::UserData->LastRetentionDay()) return;
  LogEvent(fmt::format("Day_{0}_retention", day));
  Managers::UserData->SetLastRetentionDay(day);
}

// Runs at the first launch of a calendar day. For a new player who starts on Monday, Tuesday and
// Thursday, login days reach 3, the streak goes 1, 2, 1 and the longest streak stays at 2.
void AnalyticsManager::CountLoginDay(int64_t lastLaunch) {
  UserDataManager& user = *Managers::UserData;
  user.SetLoginDays(user.LoginDays() + 1);
  if (TimeUtils::IsYesterday(lastLaunch)) {
    user.SetStreakLoginDays(user.StreakLoginDays() + 1);
    user.SetMaxStreakLoginDays(std::max(user.MaxStreakLoginDays(), user.StreakLoginDays()));
  } else {
    user.SetStreakLoginDays(1);
  }
  SetUserProperty(AnalyticsUserProperties::LOGIN_DAYS, user.LoginDays());
  SetUserProperty(AnalyticsUserProperties::STREAK_LOGIN_DAYS, user.StreakLoginDays());
  SetUserProperty(AnalyticsUserProperties::MAX_STREAK_LOGIN_DAYS, user.MaxStreakLoginDays());
}
