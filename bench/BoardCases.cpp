// Laying a level out, which happens within one frame.

#include "bench/Bench.h"
#include "board/ConfigManager.h"
#include "board/GameData.h"
#include "board/LevelSchedule.h"
#include "board/catalogue/LevelCatalogue.h"
#include "engine/assets/Assets.h"

namespace bench {
namespace {

/// Far enough for the repeated list to reach its largest size.
constexpr int LEVELS_SEARCHED = 1000;
constexpr double TIMES_FLOOR = 0.2;

PuzzleNS::Puzzle LargestLevel() {
  LevelCatalogue catalogue(engine::Assets::ReadFile);
  PuzzleNS::Puzzle largest;
  for (int index = 0; index < LEVELS_SEARCHED; ++index) {
    PuzzleNS::Puzzle puzzle = catalogue.Load(index, {}, LevelSchedule::MoveOrdinal(index + 1));
    if (puzzle.RorivTypes > largest.RorivTypes) largest = std::move(puzzle);
  }
  return largest;
}

void LayOutLargestLevel(benchmark::State& state) {
  ConfigManager config;
  config.Startup();
  const PuzzleNS::Puzzle puzzle = LargestLevel();
  BoardContext context{.Config = &config, .LevelIndex = puzzle.Index};
  for ([[maybe_unused]] auto iteration : state) {
    ++context.Seed;
    benchmark::DoNotOptimize(GameData::Create(puzzle, context));
  }
  state.counters["floor limit"] = TIMES_FLOOR;
}
BENCH_CASE(LayOutLargestLevel, "laying out the largest level");

}  // namespace
}  // namespace bench
