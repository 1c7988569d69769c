/*
 * Answers native utility calls from the shared device profile and clock, and changes these values
 * when a driver sets a mode. The constructor defines the calls on the native bridge. They read the
 * profile and clock anew each time, so a change by SetMode shows at the next call.
 */
#include <sstream>

#include "engine/render/Screen.h"
#include "platform/Application.h"
#include "platform/DeviceProfile.h"
#include "platform/HttpRequest.h"
#include "platform/NativeBridge.h"
#include "platform/StandIn.h"
#include "platform/WallClock.h"

namespace platform {
namespace {

/// The native utility plug-in, and the driver's way to change the device: `standin device name pocket 7`.
/// "notch TOP BOTTOM" gives it a notch and a gesture bar, in pixels.
class UtilityStandIn : public StandIn {
 public:
  UtilityStandIn() : StandIn({"name", "zone", "api", "phone", "desktop", "offline", "mobile", "wifi", "notch"}) {
    constexpr const char* CLASS = "com.vortela.utils.CallBridge";
    Native().Define(CLASS, "getTimeZone", [](const Json&) { return Clock().ZoneName(); });
    Native().Define(CLASS, "getDeviceName", [](const Json&) { return Device().Name; });
    Native().Define(CLASS, "openFbPage", [](const Json& arguments) {
      // The page name is the second argument, and the first is not used. Escaping keeps its
      // special characters from changing the rest of the address.
      App().OpenUrl("https://social.example/" + EscapeUrl(arguments.at(1).get<std::string>()));
    });
    Native().Define("android.os.Build$VERSION", "SDK_INT", [](const Json&) { return Device().ApiLevel; });
  }

  void SetMode(const std::string& text) override {
    // Has to come first, because the lines below read Mode and ModeArgument.
    StandIn::SetMode(text);
    if (Mode() == "name") Device().Name = ModeArgument();
    if (Mode() == "zone") Clock().SetZone(ModeArgument());
    // Parsed as JSON, so "30" gives 30 and text that is not valid JSON throws.
    if (Mode() == "api") Device().ApiLevel = Json::parse(ModeArgument()).get<int>();
    // "notch 80 40" sets InsetTop to 80 and InsetBottom to 40.
    if (Mode() == "notch")
      std::istringstream(ModeArgument()) >> engine::Screen::InsetTop >> engine::Screen::InsetBottom;
    if (Mode() == "phone" || Mode() == "desktop") Device().IsPhone = Mode() == "phone";
    if (Mode() == "offline") Device().Network = Reachability::NotReachable;
    if (Mode() == "mobile") Device().Network = Reachability::CarrierData;
    if (Mode() == "wifi") Device().Network = Reachability::LocalNetwork;
  }
};

const StandInRegistration<UtilityStandIn> REGISTRATION("device");

}  // namespace
}  // namespace platform
