#include <optional>

#include "engine/base/Log.h"
#include "platform/FileStore.h"
#include "platform/Preferences.h"
#include "platform/SettingsStore.h"
#include "platform/StandIn.h"
#include "platform/WallClock.h"
#include "platform/services/BuiltInServer.h"
#include "server/Database.h"
#include "server/LocalServer.h"

namespace platform {
namespace {

constexpr const char* FOLDER = "server";
/// A preference, so that the news outlasts a run that ends before the game has heard it.
constexpr const char* ACCOUNTS_LOST_KEY = "built_in_server_was_reset";

/// With no server address set, runs the local server inside this process and sets its address.
///
/// The setting "update_notice" is what it answers to the update check; "server_seed" makes its tokens repeatable.
class LocalServerStandIn : public StandIn {
 public:
  LocalServerStandIn() {
    if (!Settings().GetString(SettingsStore::SERVER).empty()) return;
    _isInCharge = true;
    try {
      Start();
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

  void Start() {
    try {
      _server.emplace(ServerOptions());
    } catch (const server::DamagedDatabase&) {
      Prefs().SetInt(ACCOUNTS_LOST_KEY, 1);
      Prefs().Save();
      // The whole folder, since an old journal beside a new database would corrupt that too.
      Files().SetAside(FOLDER);
      _server.emplace(ServerOptions());
    }
  }

  static server::Options ServerOptions() {
    server::Options options{.DataFolder = Files().Resolve(FOLDER), .Now = [] { return Clock().UnixSeconds(); }};
    if (const Json notice = Settings().Get("update_notice"); notice.is_object()) options.UpdateNotice = ToText(notice);
    if (const Json seed = Settings().Get("server_seed"); seed.is_number_unsigned()) options.Seed = seed.get<uint64_t>();
    if (const std::string key = Settings().GetString("feedback_api_key"); !key.empty()) options.FeedbackApiKey = key;
    if (const std::string key = Settings().GetString("feedback_md5_key"); !key.empty()) options.FeedbackMd5Key = key;
    return options;
  }

  bool _isInCharge = false;
  std::optional<server::LocalServer> _server;
};

const StandInRegistration<LocalServerStandIn> REGISTRATION("server");

}  // namespace

bool TakeLossOfAccounts() {
  const bool areLost = Prefs().HasKey(ACCOUNTS_LOST_KEY);
  Prefs().DeleteKey(ACCOUNTS_LOST_KEY);
  return areLost;
}

}  // namespace platform
