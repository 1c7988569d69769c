#pragma once

#include "engine/tasks/Task.h"
#include "tests/support/GameTest.h"

/// The real game, for the tests of the application core.
class CoreTest : public GameTest {
 protected:
  /// As a player who has finished the first level.
  void BootToHome() { Do("sync lv 1\nstart\nready"); }
  std::string SceneName() { return Do("state").at("scene"); }

  /// Runs frames until the task is over, and gives its result.
  template <class T>
  T Finish(const engine::Task<T>& task) {
    Until([&] { return !task.IsRunning(); });
    return task.await_resume();
  }
};
