#pragma once

#include <string>

#include "platform/NativeBridge.h"

/// The app-open ad plug-in. Once started it asks `AdCallBridge` before each ad.
struct OpenAd {
  static void InitOpenAdPlugin(const std::string& admobId, const std::string& maxId) {
    platform::Native().Call("com.vortela.ad.OpenAd", "initialize", platform::CURRENT_ACTIVITY, admobId, maxId);
  }
};
