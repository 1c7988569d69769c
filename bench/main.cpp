/*
 * Runs the benchmarks in one window and sets each case's cost against the floor's. Without
 * arguments it first measures whole runs in child processes; such a child arrives here with an
 * option, plays its run and ends before the benchmarks. FloorReporter gathers the runs and prints
 * one table at the end, reading figures and limits from the counters that the cases left. The
 * window and the game sit in optionals, so they can be built late and taken down in a set order.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include <fmt/core.h>

#include "bench/Bench.h"
#include "bench/WholeRuns.h"
#include "drive/Driver.h"
#include "engine/Engine.h"

namespace {

std::optional<engine::Window> window;
std::optional<drive::Driver> game;

/// Prints each case beside the floor once all have run.
class FloorReporter : public benchmark::BenchmarkReporter {
 public:
  // The library would run no benchmarks if this gave false.
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration) _runs.push_back(run);
    }
  }

  void Finalize() override {
    // Brings the floor to the front and keeps the others in order. If a filter left the floor out,
    // the first group is empty and NAN turns the ratios into "-".
    const auto others =
        std::ranges::stable_partition(_runs, [](const Run& run) { return NameOf(run) == bench::FLOOR; });
    // In milliseconds, the unit that the case macros set. The "slowest" counter is in milliseconds
    // too, so it can be divided by this.
    const double floor = others.begin() == _runs.begin() ? NAN : _runs.front().GetAdjustedCPUTime();
    constexpr const char* ROW = "{:<44} {:>9} {:>22} {:>18} {:>16} {:>16}\n";
    fmt::print(ROW, "per frame (limit)", "CPU ms", "times the floor", "slowest in 100", "draw calls", "allocations");
    for (const Run& run : _runs) {
      fmt::print(ROW, NameOf(run), fmt::format("{:.3f}", run.GetAdjustedCPUTime()),
                 Cell(run, "floor", run.GetAdjustedCPUTime() / floor),
                 Cell(run, "slowest", Counter(run, "slowest") / floor), Cell(run, "calls", Counter(run, "calls")),
                 Cell(run, "allocations", Counter(run, "allocations")));
    }
  }

  bool Missed() const { return _missed; }

 private:
  static const std::string& NameOf(const Run& run) { return run.run_name.function_name; }

  static double Counter(const Run& run, const std::string& name) {
    const auto counter = run.counters.find(name);
    return counter == run.counters.end() ? -1 : counter->second.value;
  }

  // Formats one figure and notes a miss for the exit code. A figure of 1.25 with a limit of 1.2
  // gives "MISSED 1.25 (1.2)", while one equal to its limit passes. An absent limit reads as -1,
  // the same as no limit.
  std::string Cell(const Run& run, const std::string& name, double value) {
    // Written as a negation so that NAN is caught along with negative values.
    if (!(value >= 0)) return "-";
    const double limit = Counter(run, name + " limit");
    if (limit < 0) return fmt::format("{:.3g}", value);
    _missed = _missed || value > limit;
    return fmt::format("{}{:.3g} ({:g})", value > limit ? "MISSED " : "", value, limit);
  }

  std::vector<Run> _runs;
  bool _missed = false;
};

}  // namespace

engine::Window& bench::TheWindow() { return *window; }

// Built by the first call, so a run that needs no game does not create one.
drive::Driver& bench::TheGame() { return game ? *game : game.emplace(drive::Options{}); }

void bench::StopTheGame() { game.reset(); }

int main(int argc, char** argv) try {
  engine::Log::SetLevel(engine::Log::Level::Warning);
  // Has to come before the child processes, which inherit it, and before the window. The 0 keeps a
  // value that is already set.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  // Before this process grows, since a child's peak memory starts from its parent's. A filter leaves them out.
  const bool wholeRunsHold = argc > 1 || bench::ReportWholeRuns();
  const std::string_view first = argc > 1 ? argv[1] : "";
  window.emplace(engine::WindowOptions{"Zandorell bench", "", bench::SCREEN_WIDTH, bench::SCREEN_HEIGHT});
  if (first.starts_with(bench::WHOLE_RUN_OPTION)) bench::PlayWholeRun(first.substr(bench::WHOLE_RUN_OPTION.size()));

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  FloorReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  bench::StopTheGame();
  engine::Engine::Shutdown();
  window.reset();
  return reporter.Missed() || !wholeRunsHold ? EXIT_FAILURE : EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return EXIT_FAILURE;
}
