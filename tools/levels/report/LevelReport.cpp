/*
 * Measures levels by playing them and formats the outcome as table rows or a text bar chart.
 * PlayLevel deals one board for each seed, hands it to the resolver and gathers the counts in a
 * LevelResult. The row and chart functions work from such results alone, so playing and printing
 * stay separate.
 */
#include "tools/levels/report/LevelReport.h"

#include <algorithm>

#include <fmt/format.h>

#include "board/Lists.h"
#include "board/PuzzleResolver.h"

namespace levels {
namespace {

constexpr int FAIR_WIN_PERCENT = 80;
/// The game holds the adaptive difficulty down until this level index.
constexpr int ADAPTIVE_FROM_INDEX = 60;
constexpr int EARLY_DIFF_RATE = 20;

constexpr int PLOT_LEVELS_PER_BAND = 110;
constexpr int PLOT_SETS_PER_LINE = 5;
constexpr int PLOT_TICK = 10;

// Difficulty hides the other kinds: a hard level that is also sold out shows as "Hard". PlotBand
// uses the first letter as the bar's top, so the names need different initials.
const char* KindOf(const LevelResult& result) {
  if (result.Difficulty == DifficultLevel::SuperHard) return "Expert";
  if (result.Difficulty == DifficultLevel::Hard) return "Hard";
  if (result.IsSoldOut) return "sold out";
  return result.IsMoving ? "moving" : "";
}

std::string PlotBand(std::span<const LevelResult> band) {
  // Rounds up to whole lines: 5 sets take one line, 6 take two.
  const auto heightOf = [](const LevelResult& result) { return (result.Sets - 1) / PLOT_SETS_PER_LINE + 1; };
  std::string text;
  // Draws from the highest line down. The maximum needs a band with at least one level, which Plot
  // ensures.
  for (int line = heightOf(std::ranges::max(band, {}, &LevelResult::Sets)); line > 0; --line) {
    std::string row = fmt::format("{:3} |", line * PLOT_SETS_PER_LINE);
    for (const LevelResult& result : band) {
      const char top = *KindOf(result) ? *KindOf(result) : 'o';
      row += line == heightOf(result) ? top : line < heightOf(result) ? '.' : ' ';
    }
    text += row.substr(0, row.find_last_not_of(' ') + 1) + '\n';
  }
  // Five characters come before the first column here, as in the "{:3} |" of the rows; the columns
  // line up only while these widths agree.
  text += "    +" + std::string(band.size(), '-') + "\n     ";
  // Right-aligned labels put the last digit under the level's own column: the first tick, 10,
  // reads band[9].
  for (int tick = PLOT_TICK; tick <= std::ssize(band); tick += PLOT_TICK) {
    text += fmt::format("{:>{}}", band[tick - 1].Level, PLOT_TICK);
  }
  return text + "\n\n";
}

}  // namespace

// One dead start is enough to fail. Otherwise a sold-out level needs a single win, and others 80
// percent: 40 wins in 50 games.
bool LevelResult::IsFair() const {
  // The auto-player makes no plans for shelves that close.
  return DeadStarts == 0 && (IsSoldOut ? Wins > 0 : Wins * 100 >= Games * FAIR_WIN_PERCENT);
}

LevelResult PlayLevel(const ConfigManager& config, LevelCatalogue& catalogue, int level, int seeds) {
  const int moveOrdinal = LevelSchedule::MoveOrdinal(level);
  const PuzzleNS::Puzzle puzzle = catalogue.Load(level - 1, {}, moveOrdinal);
  BoardContext context{.Config = &config, .LevelIndex = level - 1, .IsSoldOut = LevelSchedule::IsSoldOut(level)};
  // Level 60 has index 59 and is the last to get the fixed rate; level 61 keeps the context's
  // default.
  if (context.LevelIndex < ADAPTIVE_FROM_INDEX) context.PuzzleDiffRate = EARLY_DIFF_RATE;

  LevelResult result{.Level = level,
                     .Difficulty = LevelSchedule::Difficulty(level),
                     .IsSoldOut = context.IsSoldOut,
                     .IsMoving = moveOrdinal >= 0,
                     .Shelves = Lists::Size(puzzle.Shelfs),
                     .Space = puzzle.FrontSpace};
  for (; result.Games < seeds; ++result.Games) {
    // Level and game number fill separate halves, so runs repeat exactly and levels share no seed
    // while games stay below 65536. Level 3, game 2 gives 196610.
    context.Seed = static_cast<std::uint32_t>(level) << 16 | static_cast<std::uint32_t>(result.Games);
    const std::shared_ptr<GameData> board = GameData::Create(puzzle, context);
    // These three are overwritten by each game, so the report shows the last board's values.
    result.Singles = Lists::Size(board->SingleList);
    result.Sets = board->LeftRoriv / GameData::MATCH_SIZE;
    result.Seconds = board->TotalTime;
    if (board->IsGameFail()) ++result.DeadStarts;

    PuzzleResolver player;
    player.SetGameData(board);
    // The call is made for its effect: the outcome is read from Result and Steps. A game not
    // solved still counts in Games.
    player.IsResolvable();
    if (player.Result != PuzzleResolver::SOLVED) continue;
    ++result.Wins;
    result.Moves += player.Steps;
  }
  return result;
}

std::string TableHeading() { return "level  kind      shelves  singles  sets  space  seconds  moves   won"; }

std::string TableRow(const LevelResult& result) {
  const char* verdict = result.DeadStarts > 0 ? "  can start lost" : result.IsFair() ? "" : "  too few";
  // Moves are averaged over wins, and the max avoids dividing by zero when there are none. The
  // percentage rounds down and needs at least one game.
  return fmt::format("{:5}  {:8}  {:7}  {:7}  {:4}  {:5}  {:7}  {:5}  {:3}%{}", result.Level, KindOf(result),
                     result.Shelves, result.Singles, result.Sets, result.Space, result.Seconds,
                     result.Moves / std::max(1, result.Wins), result.Wins * 100 / result.Games, verdict);
}

std::string Plot(std::span<const LevelResult> results) {
  std::string text;
  // The last band takes what is left: 250 levels give bands of 110, 110 and 30.
  for (std::size_t first = 0; first < results.size(); first += PLOT_LEVELS_PER_BAND) {
    text += PlotBand(results.subspan(first, std::min<std::size_t>(PLOT_LEVELS_PER_BAND, results.size() - first)));
  }
  return text;
}

}  // namespace levels
