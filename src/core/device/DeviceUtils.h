#pragma once

#include <string>
#include <string_view>

/// What the game asks of the device it runs on.
class DeviceUtils {
 public:
  /// The class of the native utility plug-in.
  static constexpr const char* CALL_BRIDGE = "com.vortela.utils.CallBridge";

  static std::string GetDeviceName();
  /// The game's way to open a page. Only http, https and market addresses are opened; any other is logged.
  static void OpenUrl(std::string_view url);
};
