#pragma once

#include <string>

#include "platform/Json.h"

namespace platform {

struct ProductAnalyticsConfig {
  enum class RunMode { Normal = 0, Debug = 1, DebugOnly = 2 };

  RunMode Mode = RunMode::Normal;
  bool IsLogging = false;
};

/// The product-analytics service. Properties are JSON objects.
class ProductAnalyticsService {
 public:
  // What the service can track by itself.
  static constexpr int APP_START = 1;
  static constexpr int APP_END = 2;
  static constexpr int APP_INSTALL = 32;

  virtual ~ProductAnalyticsService() = default;

  virtual void Start(const ProductAnalyticsConfig& config) = 0;
  virtual void EnableAutoTrack(int mask) = 0;
  /// `properties` may be null.
  virtual void Track(const std::string& name, const Json& properties) = 0;
  virtual void SetUserProperties(const Json& properties) = 0;
  /// They go along with every event from now on.
  virtual void SetSuperProperties(const Json& properties) = 0;
  virtual void Flush() = 0;
  virtual std::string AppId() const = 0;
  virtual std::string DistinctId() = 0;
  virtual std::string DeviceId() = 0;
};

/// Null on a platform without the service.
ProductAnalyticsService* FindProductAnalytics();

}  // namespace platform
