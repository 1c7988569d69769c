#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/analytics/EventParams.h"
#include "board/RemoteConfigKeys.h"
#include "core/IGameManager.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

/// Remote configuration, app analytics and push messages. Until the cloud services are ready, what is logged waits
/// and the getters answer the defaults of RemoteConfigKeys.
class CloudServicesManager : public engine::Component, public IGameManager {
 public:
  /// From `Threhold` up, a property is cut to a multiple of `Value`.
  struct Precision {
    double Threhold;
    double Value;
  };
  struct DoublePrecision {
    /// In ascending order.
    std::vector<Precision> Precisions;
    int Decimals;
  };

  /// Raised once, when IsRemoteConfigReady becomes true.
  engine::Event<> RemoteConfigFetched;

  void Startup() override;
  bool IsReady() const { return _isReady; }
  /// Whether the first fetch has ended, in success or not.
  bool IsRemoteConfigReady() const { return _isRemoteConfigReady; }
  /// Empty until it is known.
  const std::string& AnalyticsInstanceId() const { return _analyticsInstanceId; }

  // A value that does not convert gives the key's default; a key without one gives 0, false or "".
  int GetIntRemoteConfig(const std::string& key) const;
  double GetDoubleRemoteConfig(const std::string& key) const;
  std::string GetStringRemoteConfig(const std::string& key) const;
  bool GetBooleanRemoteConfig(const std::string& key) const;
  /// The integers of a comma-separated text.
  std::vector<int> GetListIntRemoteConfig(const std::string& key) const;

  void LogEvent(const std::string& name, const EventParams& parameters = nullptr);
  void SetUserId(const std::string& userId);
  void SetUserProperty(const std::string& name, const std::string& value);
  void SetUserProperty(const std::string& name, int value) { SetUserProperty(name, std::to_string(value)); }
  /// Cuts the value to the precision of its name.
  void SetUserProperty(const std::string& name, double value);
  void AddDoublePropertyPrecision(const std::string& name, int decimals, std::vector<Precision> precisions);

 private:
  struct PendingEvent {
    std::string Name;
    EventParams Parameters;
  };

  void OnReady();
  void FetchRemoteConfigs();
  void LogPendingEvents();
  void SetupMessaging();
  void OnInstanceId(const std::string& id);
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const std::map<std::string, std::string>& data);
  void SetUserPropertyNow(const std::string& name, const std::string& value);
  engine::Task<> SetUserPropertyAfterReady(std::string name, std::string value);
  template <class Parser>
  auto ReadConfig(const std::string& key, Parser parse) const;
  /// As text, which is how the service holds every value.
  std::string GetDefaultConfig(const std::string& key) const;

  bool _isReady = false;
  bool _isRemoteConfigReady = false;
  std::string _analyticsInstanceId;
  const RemoteConfigKeys::Table _defaultsVal = RemoteConfigKeys::GetDefaultValues();
  std::vector<PendingEvent> _pendingEvents;
  std::string _pendingUserId;
  std::map<std::string, DoublePrecision> _doublePrecisions;
};
