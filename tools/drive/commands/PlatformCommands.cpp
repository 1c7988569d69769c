// The commands that stand in for the phone and the network, and that show what the game told them.

#include <array>

#include "core/ProjectConstants.h"
#include "drive/Command.h"
#include "platform/Application.h"
#include "platform/CallJournal.h"
#include "platform/NativeBridge.h"
#include "platform/Preferences.h"
#include "platform/SettingsStore.h"
#include "platform/StandIn.h"

namespace drive {
namespace {

// The key is taken in a statement of its own because C++ leaves the order of evaluating call
// arguments open. Reading both inside one call could take the JSON before the key.
const Command REMOTE("remote KEY JSON", [](Driver&, Arguments& in) {
  const std::string key = in.Word();
  platform::Settings().SetRemote(key, in.Value());
});

const Command SETTING("setting KEY JSON", [](Driver&, Arguments& in) {
  const std::string key = in.Word();
  platform::Settings().Set(key, in.Value());
});

// The JSON type picks how the value is kept: null deletes the key, `true` becomes the integer 1,
// and an object or array is stored as its JSON text.
const Command PREF("pref KEY JSON", [](Driver&, Arguments& in) {
  const std::string key = in.Word();
  const Json value = in.Value();
  if (value.is_null()) return platform::Prefs().DeleteKey(key);
  // A string goes in bare, since dump() would wrap it in quotes.
  if (value.is_string()) return platform::Prefs().SetString(key, value);
  if (value.is_structured()) return platform::Prefs().SetString(key, value.dump());
  if (value.is_boolean()) return platform::Prefs().SetInt(key, value.get<bool>());
  // What is left is a number. It is turned back into text so that the parser for command arguments
  // decides what passes as an integer.
  platform::Prefs().SetInt(key, Arguments(value.dump()).Integer());
});

const Command SERVE("serve METHOD PATH STATUS [BODY]", [](Driver& driver, Arguments& in) {
  const std::string method = in.Word();
  const std::string path = in.Word();
  const int status = in.Integer();
  // Method, path and status are already read by now, so Rest() holds just the body.
  driver.Network.Serve(method, path, {.Status = status, .Body = in.Rest()});
});

const Command DELAY("delay PATH SECONDS", [](Driver& driver, Arguments& in) {
  const std::string path = in.Word();
  driver.Network.Delay(path, in.Number());
});

const Command STANDIN("standin NAME MODE", [](Driver&, Arguments& in) {
  platform::StandIn& standIn = platform::GetStandIn(in.Word());
  standIn.SetMode(in.Rest());
});

const Command AWAY("away SECONDS", [](Driver& driver, Arguments& in) { driver.Away(in.Number()); });

const Command LINK("link URL", [](Driver& driver, Arguments& in) {
  if (in.Empty()) throw UsageError("The link is missing");
  // Before the start there is no game to call, so the link is left in LaunchLink and no frame
  // runs.
  if (!driver.IsStarted()) {
    platform::App().LaunchLink = in.Rest();
    return;
  }
  platform::App().OnLink(in.Rest());
  driver.Frame();
});

const Command NATIVE("native OBJECT METHOD [TEXT]", [](Driver& driver, Arguments& in) {
  const std::string object = in.Word();
  const std::string method = in.Word();
  platform::Native().Send(object, method, in.Rest());
  // The frame runs before the command answers, so the next command finds the game one frame past
  // the message.
  driver.Frame();
});

/// The server inside the game listens on another port in each run, and answers must not differ by that.
void HidePort(Json& arguments) {
  // Just an element equal to the whole base URL is replaced. One that merely contains it, or lies
  // deeper in the JSON, stays as it is.
  for (Json& argument : arguments) {
    if (argument == ProjectConstants::SERVER_BASE_URL) argument = "http://127.0.0.1/api/";
  }
}

const Command CALLS("calls", [](Driver& driver, Arguments&) {
  // Indexed by the numeric value of CallKind, so the names must keep the order of its enumerators.
  // A kind past the end makes at() throw.
  constexpr std::array KINDS{"event", "property", "http", "native", "sound", "vibrate", "url"};
  Json calls = Json::array();
  for (const platform::OutwardCall& call : platform::Journal().Take()) {
    Json entry{{"kind", KINDS.at(static_cast<size_t>(call.Kind))}, {"name", call.Name}, {"data", call.Data}};
    if (call.Kind == platform::CallKind::Native && driver.HasOwnServer()) HidePort(entry["data"]);
    // Details are merged last, so a detail called `kind`, `name` or `data` replaces the general
    // one. The check comes first because update() throws on JSON that is not an object.
    if (call.Details.is_object()) entry.update(call.Details);
    calls.push_back(std::move(entry));
  }
  return Json{{"calls", std::move(calls)}};
});

}  // namespace
}  // namespace drive
