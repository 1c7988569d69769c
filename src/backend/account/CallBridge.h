#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Receives the sign-in and privacy messages of the native plug-ins.
class CallBridge : public engine::Component {
 public:
  static constexpr const char* OBJECT_NAME = "VortelaCallBridge";
  static inline engine::Handle<CallBridge> DefaultInstance;

  /// Creates the persistent object that the plug-ins address.
  static void Initialize();

 private:
  void OnCreate() override;
  void GoogleSignInRsp(const std::string& message);
  void AppleSignInRsp(const std::string& message);
  void AcceptPrivacy(const std::string& message);
};
