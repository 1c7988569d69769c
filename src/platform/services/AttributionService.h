#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct AttributionConfig {
  std::string AppToken;
  bool IsProduction = true;
  bool IsLogging = false;
  std::string SocialAppId;
  std::string UrlStrategy;
  bool IsPreinstallTracking = false;
};

struct AttributionEvent {
  std::string Token;
  std::optional<double> Revenue;
  std::string Currency;
  std::vector<std::pair<std::string, std::string>> CallbackParameters;
};

/// The advertisement that led to the install. Any part may be empty.
struct AttributionRecord {
  std::string Network;
  std::string Campaign;
  std::string Adgroup;
  std::string Creative;
};

/// The install-attribution service.
class AttributionService {
 public:
  virtual ~AttributionService() = default;

  virtual void Start(const AttributionConfig& config) = 0;
  virtual void Track(const AttributionEvent& event) = 0;
  /// Goes along with every report from now on.
  virtual void AddGlobalCallbackParameter(const std::string& key, const std::string& value) = 0;
  virtual std::optional<AttributionRecord> Record() const = 0;
  virtual std::string DeviceId() = 0;
  /// `done` runs on the main thread, in a later frame.
  virtual void GetAdvertisingId(std::function<void(std::string)> done) = 0;
};

AttributionService& Attribution();

}  // namespace platform
