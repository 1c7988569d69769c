#include "platform/Threads.h"
#include "platform/desktop/standins/ServiceRecords.h"
#include "platform/services/AttributionService.h"

namespace platform {
namespace {

constexpr const char* NAME = "attribution";

/// Attribution into the local log. No advertisement led to the install, unless `standin attribution from NETWORK`.
class AttributionStandIn : public StandIn, public AttributionService {
 public:
  AttributionStandIn() : StandIn({"from"}) {}

  void Start(const AttributionConfig& config) override {
    ServiceRecords::Note(NAME, "start",
                         {{"production", config.IsProduction},
                          {"urlStrategy", config.UrlStrategy},
                          {"preinstallTracking", config.IsPreinstallTracking}});
  }

  void Track(const AttributionEvent& event) override {
    Json report = {{"event", event.Token}, {"params", _globalParameters}};
    // The event's own parameters go in last and win: a global a=1 and an event's a=2 log a=2, and
    // the global stays 1 for the next event.
    for (const auto& [key, value] : event.CallbackParameters) report["params"][key] = value;
    // Currency is logged only beside a revenue, as it means nothing alone.
    if (event.Revenue) report.update({{"revenue", *event.Revenue}, {"currency", event.Currency}});
    ServiceRecords::Note(NAME, "event", report);
  }

  void AddGlobalCallbackParameter(const std::string& key, const std::string& value) override {
    _globalParameters[key] = value;
  }

  std::optional<AttributionRecord> Record() const override {
    if (Mode() != "from") return std::nullopt;
    return AttributionRecord{.Network = ModeArgument()};
  }

  std::string DeviceId() override { return ServiceRecords::Instance().Id("attribution_device_id"); }

  void GetAdvertisingId(std::function<void(std::string)> done) override {
    PostToMainThread([done] { done(ServiceRecords::Instance().Id("advertising_id")); });
  }

 private:
  Json _globalParameters = Json::object();
};

const StandInRegistration<AttributionStandIn> REGISTRATION(NAME);

}  // namespace

AttributionService& Attribution() { return GetStandIn<AttributionStandIn>(NAME); }

}  // namespace platform
