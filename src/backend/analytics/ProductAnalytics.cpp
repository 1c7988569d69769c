/*
 * Wraps the product-analytics service in static calls that look the service up each time and do
 * nothing, or answer an empty string, when there is none. StartHook starts the service, links its
 * distinct id to the attribution service and then reports the time zone and language once
 * localization is up. An opened push message is logged as an event and may lead on to a deeplink.
 */
#include "backend/analytics/ProductAnalytics.h"

#include "backend/analytics/AnalyticsManager.h"
#include "backend/links/DeeplinkManager.h"
#include "core/Managers.h"
#include "core/localization/LocalizationManager.h"
#include "core/utils/JsonUtils.h"
#include "core/utils/TimeUtils.h"
#include "platform/services/AttributionService.h"
#include "platform/services/ProductAnalyticsService.h"

namespace {

using platform::FindProductAnalytics;
using Service = platform::ProductAnalyticsService;

constexpr const char* RECEIPT_KEY = "#ops_receipt_properties";

/// Unlike SetUserProperty, this does not make it a super property.
void SetPlainUserProperty(const std::string& key, const std::string& value) {
  // An empty value is skipped, so it does not overwrite what the service already holds for the
  // key.
  Service* service = FindProductAnalytics();
  if (service && !value.empty()) service->SetUserProperties({{key, value}});
}

}  // namespace

void ProductAnalytics::StartHook() {
  Service* service = FindProductAnalytics();
  if (!service) return;
  service->Start({.Mode = platform::ProductAnalyticsConfig::RunMode::Normal, .IsLogging = false});
  service->EnableAutoTrack(Service::APP_START | Service::APP_END | Service::APP_INSTALL);
  // The distinct id is asked for after Start and goes along with the attribution callbacks, which
  // lets the two services' records be matched.
  platform::Attribution().AddGlobalCallbackParameter("ta_distinct_id", GetDistinctId());
  AddUserProperty();
}

// StartHook does not await this task, so startup goes on while it waits.
engine::Task<> ProductAnalytics::AddUserProperty() {
  // CurrentLanguage is read below, so localization has to be started first.
  co_await engine::Until([] { return Managers::Localization->IsStarted(); });
  Managers::Analytics->SetUserProperty(AnalyticsUserProperties::USER_TIME_ZONE, TimeUtils::GetTimeZoneDouble());
  Managers::Analytics->SetUserProperty(
      AnalyticsUserProperties::USER_LANGUAGE,
      LanguageExtension::GetLanguageCultureCode(Managers::Localization->CurrentLanguage()));
}

void ProductAnalytics::LogEvent(const std::string& eventName, const EventParams& properties) {
  if (Service* service = FindProductAnalytics()) service->Track(eventName, properties);
}

// The value is stored twice: on the user, and as a super property that goes along with later
// events. Use SetPlainUserProperty where the second is not wanted.
void ProductAnalytics::SetUserProperty(const std::string& key, const platform::Json& value) {
  if (Service* service = FindProductAnalytics()) service->SetUserProperties({{key, value}});
  SetSuperProperties(key, value);
}

void ProductAnalytics::SetSuperProperties(const std::string& key, const platform::Json& value) {
  if (Service* service = FindProductAnalytics()) service->SetSuperProperties({{key, value}});
}

std::string ProductAnalytics::GetDistinctId() {
  Service* service = FindProductAnalytics();
  return service ? service->DistinctId() : "";
}

std::string ProductAnalytics::GetAppId() {
  const Service* service = FindProductAnalytics();
  return service ? service->AppId() : "";
}

std::string ProductAnalytics::GetDeviceId() {
  Service* service = FindProductAnalytics();
  return service ? service->DeviceId() : "";
}

void ProductAnalytics::OnTokenReceived(const std::string& token) { SetPlainUserProperty("fcm_token", token); }

void ProductAnalytics::OnMessageReceived(const std::string& extras) {
  Service* service = FindProductAnalytics();
  const std::optional<nlohmann::json> parsed = JsonUtils::Parse(extras);
  // Without a service or with extras that do not parse, nothing is logged and no page is opened.
  if (!service || !parsed) return;

  EventParams properties = EventParams::object();
  if (parsed->contains(RECEIPT_KEY)) properties[RECEIPT_KEY] = parsed->at(RECEIPT_KEY);
  LogEvent("ops_push_click", properties);
  // Sends the click at once instead of leaving it in the service's queue, before the deeplink
  // takes the player elsewhere.
  service->Flush();

  // Missing parameters become a null JSON value, for which contains answers false, so the method
  // ends there.
  const nlohmann::json passthrough = parsed->value("passthrough_params", nlohmann::json());
  if (!passthrough.contains("page")) return;
  const std::string page = ParamText(passthrough["page"]);
  if (!page.empty()) Managers::Deeplink->HandleDeeplink(page);
}

// Each field is set on its own, so a record with only a network leaves the other three properties
// as they were.
void ProductAnalytics::TrackAttribution(const platform::AttributionRecord& record) {
  SetPlainUserProperty(AnalyticsUserProperties::ATTRIBUTION_NETWORK, record.Network);
  SetPlainUserProperty(AnalyticsUserProperties::ATTRIBUTION_CAMPAIGN, record.Campaign);
  SetPlainUserProperty(AnalyticsUserProperties::ATTRIBUTION_ADGROUP, record.Adgroup);
  SetPlainUserProperty(AnalyticsUserProperties::ATTRIBUTION_CREATIVE, record.Creative);
}
