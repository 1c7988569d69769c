#pragma once

#include <string>

#include "platform/Json.h"
#include "platform/StandIn.h"

namespace platform {

/// What outside services would keep on their side: the ids they gave this device, and all they were told. Here both
/// stay in the data folder, the second as "analytics.log", which is capped in size.
class ServiceRecords : public StandIn {
 public:
  static ServiceRecords& Instance();

  ServiceRecords();

  /// Empty until it is set. It is kept across runs.
  std::string Get(const std::string& key) const;
  void Set(const std::string& key, const std::string& value);
  /// A random id, made on first use and kept.
  std::string Id(const std::string& key);

  /// Adds a line to the log, and shows the call in the journal as the native call "`service`.`call`".
  static void Note(const std::string& service, const std::string& call, const Json& data = {});
  /// Adds a line to the log only.
  static void Log(const std::string& service, const std::string& call, const Json& data);

 private:
  Json _values;
};

}  // namespace platform
