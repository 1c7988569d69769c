#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/base/Event.h"
#include "platform/Json.h"

namespace platform {

/// Stands for the app's activity, in the calls that take one.
inline constexpr const char* CURRENT_ACTIVITY = "currentActivity";

/// Thrown by a call to a class or method that no plug-in defines.
struct NativeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The wire between the game and the native plug-ins: static calls out, messages back. Main thread only.
///
///     auto zone = Native().Call<std::string>("com.vortela.utils.CallBridge", "getTimeZone");
///     Native().OnMessage("VortelaCallBridge", "GoogleSignInRsp").Add(this, &SignIn::OnAnswer);
///
/// Values travel as JSON; a native object, such as a bundle, is a JSON object. A static field is read as a method
/// without arguments.
class NativeBridge {
 public:
  /// Takes the arguments as an array, and gives the result, if it has one.
  using Method = std::function<Json(const Json& arguments)>;

  template <typename Result = void, typename... Arguments>
  Result Call(std::string_view className, std::string_view method, const Arguments&... arguments) {
    Json list = Json::array();
    (list.push_back(Json(arguments)), ...);
    const Json result = Invoke(className, method, list);
    if constexpr (!std::is_void_v<Result>) return result.get<Result>();
  }
  Json Invoke(std::string_view className, std::string_view method, const Json& arguments);
  bool HasClass(std::string_view className) const { return _classes.contains(className); }

  /// Raised with the text of each message for that object and method.
  engine::Event<std::string>& OnMessage(const std::string& object, const std::string& method);

  /// For plug-ins: offers a method. `body` takes `const Json& arguments` and returns a value or nothing.
  template <typename Body>
  void Define(const std::string& className, const std::string& method, Body body) {
    if constexpr (std::is_void_v<std::invoke_result_t<Body&, const Json&>>) {
      _classes[className][method] = [body](const Json& arguments) mutable { return body(arguments), Json(); };
    } else {
      _classes[className][method] = std::move(body);
    }
  }
  /// For plug-ins: sends a message. It arrives in a later frame, never inside the call that caused it.
  void Send(std::string object, std::string method, std::string text, double delaySeconds = 0);
  /// Whether anything has ever asked for these messages.
  bool HasReceiver(const std::string& object, const std::string& method) const;

 private:
  std::map<std::string, std::map<std::string, Method, std::less<>>, std::less<>> _classes;
  std::map<std::pair<std::string, std::string>, engine::Event<std::string>> _receivers;
};

NativeBridge& Native();

}  // namespace platform
