#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Receives the messages of the app-open and in-house ad plug-ins.
class AdCallBridge : public engine::Component {
 public:
  /// Makes the receiving object, which outlives scenes.
  static void AdInitialize();
  static engine::Handle<AdCallBridge> DefaultInstance() { return _bridge; }
  /// Answers the plug-in's question. It expects that before its message has returned.
  static void SendIntResult(int value);

  void CheckOpenAdRestriction();
  void OpenAdClosed();
  void InhouseAdEvent(const std::string& evt);
  void OnAdImpressionRevenue();

 private:
  void OnCreate() override;

  static inline engine::Handle<AdCallBridge> _bridge;
};
