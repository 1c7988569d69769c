/*
 * Answers analytics, crash, configuration and push calls on the spot. What the game reports goes
 * to the service records, and callbacks are posted to the main thread instead of being run inside
 * the call. Configuration is looked up in the settings first and then in the defaults the game has
 * supplied. Push messages and tokens reach the game through OnMessage and OnToken.
 */
#include "platform/OutsideJson.h"
#include "platform/SettingsStore.h"
#include "platform/Threads.h"
#include "platform/desktop/standins/ServiceRecords.h"
#include "platform/services/CloudServices.h"

namespace platform {
namespace {

constexpr const char* NAME = "cloud";

/// The cloud services without a cloud. Remote configuration comes from the settings, so a fetch always ends.
///
/// `standin cloud unavailable` fails the bootstrap. `standin cloud push {"page": "b/TOKEN"}` opens a push message.
class CloudStandIn : public StandIn, public CloudServices {
 public:
  CloudStandIn() : StandIn({"unavailable"}) {}

  void SetMode(const std::string& text) override {
    constexpr std::string_view PUSH = "push ";
    // A push is a single event and no mode, so it returns before the base class and leaves the
    // current mode alone.
    if (!text.starts_with(PUSH)) return StandIn::SetMode(text);
    // The text is parsed here, during the call, and only the delivery waits for the main thread.
    PostToMainThread([this, data = ParseOutsideJson(text.substr(PUSH.size())).get<Texts>()] { OnMessage(data); });
  }

  void CheckDependencies(std::function<void(bool)> done) override {
    // When silent, the callback never runs. Otherwise the mode is read now, so changing it before
    // the posted task runs does not alter the answer.
    if (Mode() != SILENT) PostToMainThread([done, isAvailable = Mode() != "unavailable"] { done(isAvailable); });
  }

  void LogEvent(const std::string& name, const Json& parameters) override {
    ServiceRecords::Note(NAME, "event", {{"name", name}, {"params", parameters}});
  }
  void SetUserId(const std::string& id) override { ServiceRecords::Note(NAME, "userId", id); }
  void SetUserProperty(const std::string& name, const std::string& value) override {
    ServiceRecords::Note(NAME, "property", {{name, value}});
  }
  void GetInstanceId(std::function<void(std::string)> done) override {
    PostToMainThread([done] { done(ServiceRecords::Instance().Id("cloud_instance_id")); });
  }

  void SetCrashUserId(const std::string& id) override { ServiceRecords::Note(NAME, "crashUserId", id); }
  void SetCrashKey(const std::string& key, const std::string& value) override {
    ServiceRecords::Note(NAME, "crashKey", {{key, value}});
  }

  void SetConfigDefaults(Texts defaults) override { _defaults = std::move(defaults); }
  void SetMinimumFetchInterval(int64_t, std::function<void()> done) override { PostToMainThread(std::move(done)); }
  // There is nothing to fetch: GetConfig reads the settings afresh at each call.
  void FetchAndActivate(std::function<void()> done) override { PostToMainThread(std::move(done)); }
  std::optional<std::string> GetConfig(const std::string& key) const override {
    const Json& remote = Settings().Remote();
    // A remote null counts as absent: with null in the settings and a default of "x", the result
    // is "x". Values that are not strings are turned into text, as callers expect only strings.
    if (const auto value = remote.find(key); value != remote.end() && !value->is_null()) {
      return value->is_string() ? value->get<std::string>() : ToText(*value);
    }
    if (const auto value = _defaults.find(key); value != _defaults.end()) return value->second;
    return std::nullopt;
  }

  void EnableTokenRegistration() override {
    // Goes through GetPushToken so that the registered token and the one handed out on request are
    // the same id.
    GetPushToken([this](const std::string& token) { OnToken(token); });
  }
  void GetPushToken(std::function<void(std::string)> done) override {
    PostToMainThread([done] { done(ServiceRecords::Instance().Id("push_address")); });
  }

 private:
  Texts _defaults;
};

const StandInRegistration<CloudStandIn> REGISTRATION(NAME);

}  // namespace

CloudServices& Cloud() { return GetStandIn<CloudStandIn>(NAME); }

}  // namespace platform
