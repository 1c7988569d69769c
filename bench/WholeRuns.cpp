/*
 * Starts this program again as child processes and compares their elapsed time and peak memory
 * with those of the floor. ReportWholeRuns is the parent's side: through Measure it forks, runs
 * the same executable with the name of a run, and waits. PlayWholeRun is the child's side, called
 * by main when it finds the option. A run's name has to be spelled alike on both sides.
 */
#include "bench/WholeRuns.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/Bench.h"
#include "drive/Driver.h"
#include "engine/Engine.h"
#include "engine/base/Time.h"

namespace bench {
namespace {

constexpr double START_TIMES_FLOOR = 2;
constexpr double MEGABYTES_OVER_FLOOR = 120;
constexpr int LEVELS = 10;

struct Cost {
  double Milliseconds;
  double Megabytes;
};

Cost Measure(const std::string& name) {
  const std::string option = std::string(WHOLE_RUN_OPTION) + name;
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execl("/proc/self/exe", "zandorell-bench", option.c_str(), nullptr);
    // Reached only if execl failed. Unlike exit, it leaves alone the output buffers and exit
    // handlers copied from the parent.
    _exit(EXIT_FAILURE);
  }
  int status = 0;
  rusage usage{};
  // A status other than zero covers both a failing exit code and death by a signal.
  if (wait4(child, &status, 0, &usage) != child || status != 0) throw std::runtime_error("The run " + name + " failed");
  const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
  // Linux gives ru_maxrss in kilobytes.
  return {taken.count(), static_cast<double>(usage.ru_maxrss) / 1024};
}

/// The first run of all also fills the system's caches.
Cost Quickest(const std::string& name) {
  // Only the time decides; the memory figure is that of the quickest run, not the smallest of the
  // three.
  return std::min({Measure(name), Measure(name), Measure(name)},
                  [](const Cost& a, const Cost& b) { return a.Milliseconds < b.Milliseconds; });
}

void Draw() {
  TheWindow().Draw();
  glFinish();
}

void PlayLevels() {
  // Drawing now and then is enough to load every texture and glyph that the levels show.
  constexpr int DRAW_EVERY = 30;
  engine::Engine::OnFrameBegin.Add([] {
    if (engine::Time::Frame % DRAW_EVERY == 0) Draw();
  });
  TheGame().Do(fmt::format("win {}", LEVELS));
}

}  // namespace

void PlayWholeRun(std::string_view name) {
  if (name == FLOOR) {
    DrawFloorOnce();
  } else {
    TheGame().Do("standin ads fill");
    TheGame().Start();
    TheGame().Frame();
    Draw();
    // Any name but the floor's starts the game and draws one frame; only this one goes on to play.
    if (name == "levels") PlayLevels();
  }
  StopTheGame();
  // Ends without running static destructors or exit handlers, so the window that main holds is not
  // torn down.
  std::_Exit(EXIT_SUCCESS);
}

bool ReportWholeRuns() {
  // The levels run once, because only its memory is compared, while the two times are each the
  // best of three.
  const Cost floor = Quickest(FLOOR), start = Quickest("start"), levels = Measure("levels");
  const double timesFloor = start.Milliseconds / floor.Milliseconds, overFloor = levels.Megabytes - floor.Megabytes;
  const bool isQuick = timesFloor <= START_TIMES_FLOOR, isSmall = overFloor <= MEGABYTES_OVER_FLOOR;
  fmt::print("process start to first frame: {:.0f} ms, the floor {:.0f} ms: {}{:.2f} times ({:g})\n",
             start.Milliseconds, floor.Milliseconds, isQuick ? "" : "MISSED ", timesFloor, START_TIMES_FLOOR);
  fmt::print("peak memory after ten levels: {:.0f} MB, the floor {:.0f} MB: {}{:.0f} MB more ({:g})\n\n",
             levels.Megabytes, floor.Megabytes, isSmall ? "" : "MISSED ", overFloor, MEGABYTES_OVER_FLOOR);
  return isQuick && isSmall;
}

}  // namespace bench
