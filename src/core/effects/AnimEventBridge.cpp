/*
 * An animation event arrives as a message whose argument is a key, and the first bridge with that
 * name has its calls made in list order.
 */
#include "core/effects/AnimEventBridge.h"

#include <algorithm>

#include "engine/base/Log.h"

ENGINE_COMPONENT(AnimEventBridge);

void AnimEventBridge::Bridge::Bind(engine::Fields& fields) {
  fields("EventName", EventName);
  fields("EventDelegate", EventDelegate);
}

void AnimEventBridge::ExecuteBridge(std::string_view key) {
  const auto bridge = std::ranges::find(EventsBridge, key, &Bridge::EventName);
  if (bridge == EventsBridge.end()) return engine::Log::Error("Please Check EventName");
  for (const engine::Call& call : bridge->EventDelegate) call();
}

bool AnimEventBridge::OnMessage(std::string_view method, const std::string& argument) {
  if (method != "ExecuteBridge") return false;
  // A key without a bridge still counts as handled: ExecuteBridge logs an error and this returns
  // true.
  ExecuteBridge(argument);
  return true;
}
