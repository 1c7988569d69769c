#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/device/DeviceFitManager.h"

/// The fixes for the devices whose name contains `Model`.
struct DeviceInfo {
  std::string Model;
  /// `DeviceFitType` numbers, separated by commas.
  std::string FitContent;
};

/// The remote list of device fixes, in order of priority.
struct DeviceFitData {
  /// Empty when the text is no such list.
  static DeviceFitData Parse(std::string_view text);
  /// Those of the first entry that matches.
  std::vector<DeviceFitType> FixesFor(std::string_view deviceName) const;

  std::vector<DeviceInfo> DeviceInfos;
};
