#include <optional>

#include "engine/base/Log.h"
#include "platform/FileStore.h"
#include "platform/SettingsStore.h"
#include "platform/StandIn.h"
#include "platform/WallClock.h"
#include "server/LocalServer.h"

namespace platform {
namespace {

/// With no server address set, runs the local server inside this process and sets its address.
///
/// The setting "update_notice" is what it answers to the update check; "server_seed" makes its tokens repeatable.
class LocalServerStandIn : public StandIn {
 public:
  LocalServerStandIn() {
    if (!Settings().GetString(SettingsStore::SERVER).empty()) return;
    _isInCharge = true;
    try {
      _server.emplace(ServerOptions());
      Settings().Set(SettingsStore::SERVER, _server->Origin() + "/api/");
    } catch (const std::exception& error) {
      // The game plays on as it does offline.
      engine::Log::Warning("The local server did not start: {}", error.what());
      Settings().Set(SettingsStore::SERVER, NOBODY);
    }
  }

  ~LocalServerStandIn() override {
    if (_isInCharge) Settings().Set(SettingsStore::SERVER, "");
  }

 private:
  /// Nothing can listen on port 0, so requests fail at once and never leave the machine.
  static constexpr const char* NOBODY = "http://127.0.0.1:0/api/";

  static server::Options ServerOptions() {
    server::Options options{.DataFolder = Files().Resolve("server"), .Now = [] { return Clock().UnixSeconds(); }};
    if (const Json notice = Settings().Get("update_notice"); notice.is_object()) options.UpdateNotice = ToText(notice);
    if (const Json seed = Settings().Get("server_seed"); seed.is_number_unsigned()) options.Seed = seed.get<uint64_t>();
    return options;
  }

  bool _isInCharge = false;
  std::optional<server::LocalServer> _server;
};

const StandInRegistration<LocalServerStandIn> REGISTRATION("server");

}  // namespace
}  // namespace platform
