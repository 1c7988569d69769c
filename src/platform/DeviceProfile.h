#pragma once

#include <string>

namespace platform {

enum class Reachability { NotReachable, CarrierData, LocalNetwork };

/// What the game may know of the device. A test sets the fields it cares about.
struct DeviceProfile {
  /// In lower case.
  std::string Name = "linux desktop";
  std::string Model = "Linux Desktop";
  /// Name and version, separated by spaces.
  std::string OperatingSystem = "Linux 6";
  /// The system's language as a tag: "en", "pt-BR", "zh-TW".
  std::string Language = "en";
  /// Two capital letters, or empty.
  std::string Region = "US";
  /// The desktop stands in for a phone.
  bool IsPhone = true;
  int ApiLevel = 33;
  int MemoryMegabytes = 4096;
  Reachability Network = Reachability::LocalNetwork;
};

DeviceProfile& Device();

}  // namespace platform
