#pragma once

#include <string_view>

#include "engine/base/Log.h"

namespace VySdk {

/// The wrapper's debug log, off unless `VyAdSdk::EnableDebug` turns it on.
struct VyLogger {
  static constexpr const char* SdkTag = "VY_AD_SDK";
  static inline bool LogEnabled = false;

  static void D(std::string_view message) {
    if (LogEnabled) engine::Log::Info("Debug [{}] {}", SdkTag, message);
  }
  static void E(std::string_view message) { D(message); }
};

}  // namespace VySdk
