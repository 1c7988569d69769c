/*
 * Connects the game to the cloud services for remote configuration, analytics, crash reports and
 * push messages. Startup asks whether the services are available, and OnReady then fetches the
 * configuration, sends what has waited and subscribes to messages. Until then events and the user
 * id are queued, user properties poll for readiness, and the config getters answer from the
 * default table. Readiness and a finished config fetch are separate states, with separate flags.
 */
#include "backend/cloud/CloudServicesManager.h"

#include <cmath>

#include <fmt/format.h>
#include <strings.h>

#include "backend/WhileAlive.h"
#include "backend/analytics/AnalyticsProperties.h"
#include "backend/analytics/ProductAnalytics.h"
#include "backend/cloud/PushManager.h"
#include "core/Managers.h"
#include "core/utils/TextUtils.h"
#include "platform/services/CloudServices.h"

namespace {

using platform::Cloud;

constexpr int64_t MINIMUM_FETCH_INTERVAL_MS = 3'600'000;
constexpr float READY_POLL_SECONDS = 0.5f;
constexpr double FINEST_STEP = 0.1;
// For a name without a rule of its own: steps of 0.1 at any size, shown with one decimal.
const CloudServicesManager::DoublePrecision DEFAULT_DOUBLE_PRECISION{{{0, FINEST_STEP}}, 1};

// A bool is written as "true" or "false", which ParseBool reads back.
std::string ConfigText(const RemoteConfigKeys::Value& value) {
  return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

// Text other than these four forms, in any letter case, gives none, so that ReadConfig can fall
// back to the default.
std::optional<bool> ParseBool(const std::string& text) {
  if (text == "1" || strcasecmp(text.c_str(), "true") == 0) return true;
  if (text == "0" || strcasecmp(text.c_str(), "false") == 0) return false;
  return std::nullopt;
}

}  // namespace

void CloudServicesManager::Startup() {
  Cloud().CheckDependencies(WhileAlive(this, [this](bool isAvailable) {
    if (isAvailable) OnReady();
  }));
  AddDoublePropertyPrecision(AnalyticsUserProperties::AD_LTV, 1, {{0, FINEST_STEP}, {20, 1}});
  // Started does not mean that the cloud services are ready, since Startup does not wait for the
  // check. If they are unavailable, _isReady stays false and the getters go on answering the
  // defaults.
  _status = ManagerStatus::Started;
}

void CloudServicesManager::OnReady() {
  // Has to come first: LogEvent and SetUserId, called further down, would otherwise queue their
  // input again.
  _isReady = true;
  FetchRemoteConfigs();
  LogPendingEvents();
  SetupMessaging();
  Cloud().GetInstanceId(WhileAlive(this, [this](const std::string& id) { OnInstanceId(id); }));
  if (!_pendingUserId.empty()) SetUserId(std::exchange(_pendingUserId, ""));
}

void CloudServicesManager::FetchRemoteConfigs() {
  platform::CloudServices::Texts defaults;
  for (const auto& [key, value] : _defaultsVal) defaults[key] = ConfigText(value);
  Cloud().SetConfigDefaults(std::move(defaults));

  // The steps are chained through callbacks: the fetch begins once the minimum interval of one
  // hour is set, and onFetched runs when the fetch ends.
  const auto onFetched = WhileAlive(this, [this] {
    // Set before the event is raised, so its handlers already see IsRemoteConfigReady as true.
    _isRemoteConfigReady = true;
    RemoteConfigFetched();
  });
  Cloud().SetMinimumFetchInterval(MINIMUM_FETCH_INTERVAL_MS,
                                  WhileAlive(this, [onFetched] { Cloud().FetchAndActivate(onFetched); }));
}

void CloudServicesManager::LogPendingEvents() {
  try {
    // The queue is emptied before the first event goes out, so none is sent twice. An exception is
    // caught here so that OnReady still sets up messaging and the user id.
    for (const PendingEvent& event : std::exchange(_pendingEvents, {})) LogEvent(event.Name, event.Parameters);
  } catch (const std::exception& error) {
    engine::Log::Error("Failed to log event:{}", error.what());
  }
}

void CloudServicesManager::SetupMessaging() {
  Cloud().EnableTokenRegistration();
  Cloud().OnToken.Add(this, &CloudServicesManager::OnTokenReceived);
  Cloud().OnMessage.Add(this, &CloudServicesManager::OnMessageReceived);
  // The token asked for here goes to the product analytics, whereas tokens announced through
  // OnToken go to the push manager.
  Cloud().GetPushToken(WhileAlive(this, ProductAnalytics::OnTokenReceived));
}

// The crash user id is also set by SetUserId, so whichever of the two runs last decides it.
void CloudServicesManager::OnInstanceId(const std::string& id) {
  _analyticsInstanceId = id;
  Cloud().SetCrashUserId(id);
  ProductAnalytics::SetUserProperty("fir_instance_id", id);
  SetUserPropertyNow("ta_user_id", ProductAnalytics::GetDistinctId());
  Cloud().SetCrashKey("ta_user_id", ProductAnalytics::GetDistinctId());
  // Comes after the id is stored, so the push manager can read it from AnalyticsInstanceId.
  Managers::Push->OnCloudAnalyticsIdFetched();
}

void CloudServicesManager::OnTokenReceived(const std::string& token) {
  Managers::Push->OnCloudMessageTokenReceived(token);
}

void CloudServicesManager::OnMessageReceived(const std::map<std::string, std::string>& data) {
  Managers::Push->HandleNotification(data);
  // Every message reaches the push manager; only one that carries this key is also passed to the
  // product analytics.
  if (const auto extras = data.find("te_extras"); extras != data.end())
    ProductAnalytics::OnMessageReceived(extras->second);
}

std::string CloudServicesManager::GetDefaultConfig(const std::string& key) const {
  const auto found = _defaultsVal.find(key);
  return found == _defaultsVal.end() ? "" : ConfigText(found->second);
}

// The parser returns an optional. For a key with the default 5, a remote "abc" gives no integer,
// so the default text is parsed and 5 comes back. The result is still empty if the default is
// missing or does not convert, and the caller then supplies 0 or false.
template <class Parser>
auto CloudServicesManager::ReadConfig(const std::string& key, Parser parse) const {
  const auto value = parse(GetStringRemoteConfig(key));
  return value ? value : parse(GetDefaultConfig(key));
}

std::string CloudServicesManager::GetStringRemoteConfig(const std::string& key) const {
  // The service is not asked before it is ready; a key it has no value for also falls back to the
  // default.
  const std::optional<std::string> remote = _isReady ? Cloud().GetConfig(key) : std::nullopt;
  return remote ? *remote : GetDefaultConfig(key);
}

int CloudServicesManager::GetIntRemoteConfig(const std::string& key) const {
  // A value that a 32-bit integer cannot hold is as unusable as one that is not a number: the default stands.
  const auto parseInt = [](const std::string& text) -> std::optional<int> {
    const auto value = TextUtils::ParseInteger(text);
    if (!value || *value < INT32_MIN || *value > INT32_MAX) return std::nullopt;
    return static_cast<int>(*value);
  };
  return ReadConfig(key, parseInt).value_or(0);
}

double CloudServicesManager::GetDoubleRemoteConfig(const std::string& key) const {
  return ReadConfig(key, TextUtils::ParseDouble).value_or(0);
}

bool CloudServicesManager::GetBooleanRemoteConfig(const std::string& key) const {
  return ReadConfig(key, ParseBool).value_or(false);
}

// This does not go through ReadConfig, so a remote text replaces the default list without a check
// that it converts.
std::vector<int> CloudServicesManager::GetListIntRemoteConfig(const std::string& key) const {
  return TextUtils::ParseInts(GetStringRemoteConfig(key), ",");
}

void CloudServicesManager::LogEvent(const std::string& name, const EventParams& parameters) {
  // Parameters are queued as given and filtered when the event is logged again from
  // LogPendingEvents.
  if (!_isReady) return _pendingEvents.push_back({name, parameters});
  EventParams accepted;
  for (const auto& [key, value] : parameters.items()) {
    // Booleans, nulls, arrays and objects are left out, but the event itself is still logged. Null
    // parameters give no iterations.
    if (value.is_string() || value.is_number()) accepted[key] = value;
  }
  Cloud().LogEvent(name, accepted);
}

void CloudServicesManager::SetUserId(const std::string& userId) {
  if (!_isReady) {
    // Only the latest id is kept; OnReady applies it.
    _pendingUserId = userId;
    return;
  }
  Cloud().SetUserId(userId);
  Cloud().SetCrashUserId(userId);
}

void CloudServicesManager::SetUserProperty(const std::string& name, const std::string& value) {
  if (_isReady) return SetUserPropertyNow(name, value);
  SetUserPropertyAfterReady(name, value);
}

void CloudServicesManager::SetUserPropertyNow(const std::string& name, const std::string& value) {
  Cloud().SetUserProperty(name, value);
}

// The strings are taken by value because the coroutine outlives the call, and references to the
// caller's strings could dangle by the time it resumes.
engine::Task<> CloudServicesManager::SetUserPropertyAfterReady(std::string name, std::string value) {
  while (!_isReady) co_await engine::Seconds(READY_POLL_SECONDS);
  SetUserPropertyNow(name, value);
}

// Cuts toward zero instead of rounding, then passes the text to the string overload. For AD_LTV,
// 19.87 has the step 0.1 and becomes "19.8", while 20.9 has the step 1 and becomes "20.0".
void CloudServicesManager::SetUserProperty(const std::string& name, double value) {
  const auto found = _doublePrecisions.find(name);
  const DoublePrecision& precision = found == _doublePrecisions.end() ? DEFAULT_DOUBLE_PRECISION : found->second;
  double step = FINEST_STEP;
  for (size_t i = 1; i < precision.Precisions.size(); ++i) {
    // The last threshold that the value reaches wins, which is why the list has to be in ascending
    // order.
    if (precision.Precisions[i].Threhold <= value) step = precision.Precisions[i].Value;
  }
  // Adding zero turns the -0 of a small negative value into 0.
  const double truncated = step * std::trunc(value / step) + 0.0;
  SetUserProperty(name, fmt::format("{:.{}f}", truncated, precision.Decimals));
}

void CloudServicesManager::AddDoublePropertyPrecision(const std::string& name, int decimals,
                                                      std::vector<Precision> precisions) {
  // A second call for the same name replaces its earlier rule.
  _doublePrecisions[name] = {std::move(precisions), decimals};
}
