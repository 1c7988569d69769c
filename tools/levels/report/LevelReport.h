#pragma once

#include <span>
#include <string>

#include "board/ConfigManager.h"
#include "board/LevelSchedule.h"
#include "board/catalogue/LevelCatalogue.h"

namespace levels {

/// How big one level is, and how the auto-player fared on it without tools.
struct LevelResult {
  int Level = 0;
  DifficultLevel Difficulty = DifficultLevel::Normal;
  bool IsSoldOut = false;
  bool IsMoving = false;
  int Shelves = 0;
  int Singles = 0;
  int Sets = 0;
  int Space = 0;
  int Seconds = 0;
  int Games = 0;
  int Wins = 0;
  /// The games that were lost before the first move.
  int DeadStarts = 0;
  /// Summed over the wins.
  int Moves = 0;

  /// Whether the level is fit to ship.
  bool IsFair() const;
};

/// Lays a level out as a typical player would get it, once for each seed, and lets the auto-player play it.
LevelResult PlayLevel(const ConfigManager& config, LevelCatalogue& catalogue, int level, int seeds);

std::string TableHeading();
std::string TableRow(const LevelResult& result);
/// The sets of each level, as text.
std::string Plot(std::span<const LevelResult> results);

}  // namespace levels
