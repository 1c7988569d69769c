#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/Driver.h"
#include "fuzz/Mutator.h"
#include "server/Api.h"

namespace fuzz {

/// The real game, played from driver scripts whose data the fuzzer changes. A script may also have lines
/// `file NAME TEXT`, which put a file into the data folder before the game opens it.
///
/// The game starts only once in a process, so each script runs in a copy of this one. The server runs without its
/// threads, which a copy would lack, and no request reaches a network.
class ScriptedGame {
 public:
  /// Plays `stage` once; every script then goes on from there. With an empty stage, each begins with an empty home.
  explicit ScriptedGame(std::string_view stage);

  /// Whether every command succeeded. A game that crashes or does not get `ready` is a fault.
  bool Play(std::string_view script);

  /// Changes what the lines of a script hand to the game, and never their commands.
  static std::string Mutate(Mutator& mutator, std::string_view script);

 private:
  bool Run(const std::vector<std::string>& lines);
  bool Do(const std::string& line);
  void OpenDriver();
  platform::HttpResponse Answer(const platform::HttpRequest& request);

  platform::TemporaryFolder _home;
  /// The home as the stage left it.
  platform::TemporaryFolder _stagedHome;
  std::optional<server::Api> _server;
  uint64_t _serverStarts = 0;
  std::optional<drive::Driver> _driver;
};

}  // namespace fuzz
