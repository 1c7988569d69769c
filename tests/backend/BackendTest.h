#pragma once

#include <optional>

#include "backend/account/AccountManager.h"
#include "backend/data/BaseSyncDataManager.h"
#include "core/Managers.h"
#include "platform/FileStore.h"
#include "tests/support/GameTest.h"

/// The real game against the real local server, as far as the managers.
class BackendTest : public GameTest {
 protected:
  using SignInResult = AccountManager::SignInResult;

  /// Starts the game and lets the requests of its start-up end.
  void Start() {
    Do("start");
    Until(Managers::IsReady);
    Wait(1);
  }

  /// The result of an attempt that `begin` starts.
  SignInResult Attempt(void (AccountManager::*begin)()) {
    std::optional<SignInResult> result;
    const auto id = Managers::Account->OnSignInChanged.Add([&](SignInResult ended) { result = ended; });
    (Managers::Account.Get()->*begin)();
    Until([&] { return result.has_value(); });
    Managers::Account->OnSignInChanged.Remove(id);
    Wait(0.1);
    return *result;
  }

  SignInResult SignInAs(const std::string& name) {
    Do("standin signin as " + name);
    return Attempt(&AccountManager::SignInGoogle);
  }

  template <class T>
  T Await(engine::Task<T> task) {
    Until([&] { return !task.IsRunning(); });
    return task.await_resume();
  }

  static BaseSyncDataManager& Sync() { return *Managers::SyncData; }
  /// A file of the data folder; null when it is missing.
  static Json Stored(const char* file) { return Json::parse(platform::Files().Read(file).value_or("null")); }

  /// The names of the events so far that contain `part`.
  std::vector<std::string> Events(std::string_view part) {
    std::vector<std::string> names;
    for (const Json& call : Calls("event", part)) names.push_back(call["name"]);
    return names;
  }
};
