#pragma once

#include "ads/sdk/VySdkBase.h"
#include "platform/NativeBridge.h"

namespace VySdk {

/// The bridge to the native ad plug-in.
class VySdkAndroid : public VySdkOperations<VySdkAndroid> {
 public:
  static constexpr const char* AndroidPlugin = "com.vysdk.vyplugkit.VyBridgePlugin";

  static platform::Json Invoke(const char* method, const platform::Json& arguments) {
    return platform::Native().Invoke(AndroidPlugin, method, arguments);
  }
};

/// The bridge for a build without the plug-in. It calls nothing, and over it every ad format reads as switched off.
class VySdkEditorStub : public VySdkOperations<VySdkEditorStub> {
 public:
  static platform::Json Invoke(const char* /*method*/, const platform::Json& /*arguments*/) { return nullptr; }

  static std::string GetSdkVersion() { return "none"; }
  static int GetFrequencyOfEvent(CountedEvent /*event*/) { return -1; }
  static std::string GetRcString(Text /*key*/, Text defaultValue) { return defaultValue; }
  static double GetRcDouble(Text /*key*/, double defaultValue) { return defaultValue; }
  static int GetRcInt(Text /*key*/, int defaultValue) { return defaultValue; }
};

/// The bridge that this build uses, chosen by its base.
class VySdkBridge : public VySdkAndroid {};

}  // namespace VySdk
