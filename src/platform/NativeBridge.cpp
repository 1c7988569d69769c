/*
 * Calls out are looked up by class, then by method, and run on the caller's stack. Messages back
 * wait in the main-thread queue and then raise the event kept for their object and method.
 */
#include "platform/NativeBridge.h"

#include "engine/base/Log.h"
#include "platform/CallJournal.h"
#include "platform/Threads.h"

namespace platform {

Json NativeBridge::Invoke(std::string_view className, std::string_view method, const Json& arguments) {
  const auto plugIn = _classes.find(className);
  if (plugIn == _classes.end()) throw NativeError(fmt::format("There is no native class {}", className));
  const auto body = plugIn->second.find(method);
  if (body == plugIn->second.end()) throw NativeError(fmt::format("{} has no method {}", className, method));
  // Recorded after both lookups and before the body runs, so an unknown method leaves no record
  // but one that throws does.
  if (Journal().Enabled) Journal().Record(CallKind::Native, std::string(method), arguments, {{"class", className}});
  return body->second(arguments);
}

engine::Event<std::string>& NativeBridge::OnMessage(const std::string& object, const std::string& method) {
  // Asking creates the event, which is what HasReceiver tests for.
  return _receivers[{object, method}];
}

bool NativeBridge::HasReceiver(const std::string& object, const std::string& method) const {
  return _receivers.contains({object, method});
}

void NativeBridge::Send(std::string object, std::string method, std::string text, double delaySeconds) {
  PostToMainThreadAfter(delaySeconds,
                        [this, object = std::move(object), method = std::move(method), text = std::move(text)] {
                          // Tested on delivery, so a receiver added during the delay still counts.
                          // Calling OnMessage untested would create the entry.
                          if (HasReceiver(object, method)) {
                            OnMessage(object, method)(text);
                          } else {
                            engine::Log::Warning("Nothing receives the native message {}.{}", object, method);
                          }
                        });
}

NativeBridge& Native() {
  static NativeBridge bridge;
  return bridge;
}

}  // namespace platform
