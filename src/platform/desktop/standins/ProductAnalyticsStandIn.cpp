/*
 * Takes in the game's product analytics and writes them to the service records, with events and
 * user properties going to the call journal as well. Callers get the service through
 * FindProductAnalytics, which returns null when the mode says that the platform lacks it.
 * Automatic tracking is chosen by a bit mask, and its app end entry waits for the application's
 * quit event.
 */
#include "platform/Application.h"
#include "platform/CallJournal.h"
#include "platform/SettingsStore.h"
#include "platform/desktop/standins/ServiceRecords.h"
#include "platform/services/ProductAnalyticsService.h"

namespace platform {
namespace {

constexpr const char* NAME = "analytics";

/// Product analytics into the local log. `standin analytics absent` is a platform without the service.
///
/// It is the one destination that gets every event and user property, so it is the one that journals them as such.
class ProductAnalyticsStandIn : public StandIn, public ProductAnalyticsService {
 public:
  ProductAnalyticsStandIn() : StandIn({"absent"}) {}

  void Start(const ProductAnalyticsConfig& config) override {
    ServiceRecords::Note(NAME, "start", {{"mode", config.Mode}});
  }

  void EnableAutoTrack(int mask) override {
    ServiceRecords& records = ServiceRecords::Instance();
    // The record is what keeps the install from being noted again: once "installed" is set, later
    // calls skip this branch. The three bits are tested separately, so one mask can ask for
    // several.
    if ((mask & APP_INSTALL) && records.Get("installed").empty()) {
      records.Set("installed", "yes");
      ServiceRecords::Note(NAME, "appInstall");
    }
    if (mask & APP_START) ServiceRecords::Note(NAME, "appStart");
    if (mask & APP_END) App().OnQuit.Add([] { ServiceRecords::Note(NAME, "appEnd"); });
  }

  void Track(const std::string& name, const Json& properties) override {
    Journal().Record(CallKind::Event, name, properties);
    ServiceRecords::Log(NAME, "event", {{"name", name}, {"params", properties}});
  }

  void SetUserProperties(const Json& properties) override {
    // The journal gets one record for each property, while the log gets them together: {"level":
    // 3, "vip": true} makes two records and one log entry.
    for (const auto& [name, value] : properties.items()) Journal().Record(CallKind::Property, name, value);
    ServiceRecords::Log(NAME, "properties", properties);
  }

  void SetSuperProperties(const Json& properties) override {
    ServiceRecords::Note(NAME, "superProperties", properties);
  }
  void Flush() override { ServiceRecords::Note(NAME, "flush"); }
  std::string AppId() const override { return Settings().GetString("analytics_app_id", "zandorell-local"); }
  std::string DistinctId() override { return ServiceRecords::Instance().Id("analytics_distinct_id"); }
  std::string DeviceId() override { return ServiceRecords::Instance().Id("analytics_device_id"); }
};

const StandInRegistration<ProductAnalyticsStandIn> REGISTRATION(NAME);

}  // namespace

ProductAnalyticsService* FindProductAnalytics() {
  auto& standIn = GetStandIn<ProductAnalyticsStandIn>(NAME);
  // The mode is read at each call, so a switch to or from `absent` shows the next time a caller
  // asks, but not through a pointer it already holds.
  return standIn.Mode() == "absent" ? nullptr : &standIn;
}

}  // namespace platform
