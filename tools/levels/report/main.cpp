// The level report: plays every built level with the auto-player, and fails when one is won too seldom.

#include <algorithm>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "board/format/LevelFile.h"
#include "engine/assets/Assets.h"
#include "tools/levels/report/LevelReport.h"

namespace {

struct Options {
  int First = 1;
  /// 0 stands for the last level of the classic list.
  int Last = 0;
  int Seeds = 50;
  bool IsQuiet = false;
  bool IsPlot = false;
};

int CountClassicLevels() {
  return std::ssize(
      LevelFile::Deserialize<PuzzlePkg>(engine::Assets::ReadFile("Puzzles/index").value_or("")).classicIds);
}

// True only when every level played is fair, which makes it the program's exit status. A range
// with no levels also counts as a success.
bool Report(const Options& options) {
  ConfigManager config;
  config.Startup();
  LevelCatalogue catalogue(engine::Assets::ReadFile);
  // The index is read only when no last level was given.
  const int last = options.Last > 0 ? options.Last : CountClassicLevels();

  std::vector<levels::LevelResult> results;
  if (!options.IsPlot) fmt::print("{}\n", levels::TableHeading());
  for (int level = options.First; level <= last; ++level) {
    // The reference points into the vector and holds only until the next emplace_back, so it must
    // not outlive this pass.
    const levels::LevelResult& result =
        results.emplace_back(levels::PlayLevel(config, catalogue, level, options.Seeds));
    // Rows appear as soon as a level is done. Quiet mode keeps the unfair ones, while a plot has
    // to wait for all results.
    if (!options.IsPlot && (!options.IsQuiet || !result.IsFair())) fmt::print("{}\n", levels::TableRow(result));
  }
  if (options.IsPlot) fmt::print("{}", levels::Plot(results));

  const auto fair = std::ranges::count_if(results, &levels::LevelResult::IsFair);
  fmt::print("{} of {} levels are won often enough.\n", fair, results.size());
  return fair == std::ssize(results);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App app("Plays the built levels with the auto-player, without tools.");
  app.add_option("--first", options.First, "The first level to play")->check(CLI::PositiveNumber);
  // The check refuses a typed 0, which leaves 0 free to mean that the option was not given.
  app.add_option("--last", options.Last, "The last level; past the list they repeat")->check(CLI::PositiveNumber);
  // At least one game keeps TableRow from dividing by zero, and the upper limit fits the 16 bits
  // that PlayLevel's seed leaves for the game number.
  app.add_option("--seeds", options.Seeds, "Games for each level")->check(CLI::Range(1, 10'000));
  app.add_flag("--quiet", options.IsQuiet, "List only the levels that are won too seldom");
  app.add_flag("--plot", options.IsPlot, "Draw the levels' sizes in place of the table");
  // On bad options or a help request this macro returns from main, so nothing below runs.
  CLI11_PARSE(app, argc, argv);
  try {
    return Report(options) ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
