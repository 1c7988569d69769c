/*
 * Gives a test its own platform on a temporary folder and lets it decide when the platform starts,
 * stops and runs a frame.
 */
#pragma once

#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include <gmock/gmock.h>

#include "platform/Platform.h"
#include "platform/desktop/TemporaryFolder.h"

namespace platform {

/// A platform as the player's game has it, with threads, on a folder of its own.
class PlatformTest : public testing::Test {
 protected:
  PlatformTest() { Restart(); }

  void Stop() { _platform.reset(); }
  void Restart(bool lockstep = false) {
    // An old platform is destroyed before the new one is built, so the new one finds what the old
    // one left on disk.
    _platform.emplace(PlatformOptions{.DataFolder = Home(), .Lockstep = lockstep});
  }
  void Frame(double seconds = 0) { _platform->Update(seconds); }

  template <typename Condition>
  void RunUntil(Condition condition) {
    for (int frames = 0; !condition(); ++frames) {
      // With a sleep of 1 ms per frame this gives up after 30 seconds at the earliest.
      ASSERT_LT(frames, 30'000) << "It never happened";
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Frame();
    }
  }

  const std::filesystem::path& Home() const { return _home.Path(); }
  void Overwrite(const std::string& name, const std::string& text) const { std::ofstream(Home() / name) << text; }

 private:
  // Declared before the platform so that the folder outlives it.
  TemporaryFolder _home;
  std::optional<Platform> _platform;
};

}  // namespace platform
