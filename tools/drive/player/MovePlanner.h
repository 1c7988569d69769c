#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "drive/player/Sketch.h"

class GameData;

namespace drive {

/// What a finger can do on the board just now.
struct Reach {
  std::function<bool(Place)> CanTake;
  std::function<bool(int shelf)> CanPut;
  /// How far a shelf has yet to travel to the middle of the screen, negative once past it. Infinite if it stands still.
  std::function<float(int shelf)> Lead;
};

/// Chooses moves. It thinks in errands of a few moves each, which clear one set or bring one row forward, and searches
/// for the series of errands that keeps the most room.
class MovePlanner {
 public:
  /// The same move until it has been made. Nothing when waiting is best; each such answer makes it less choosy.
  std::optional<PlannedMove> Choose(const GameData& board, const Reach& reach);

 private:
  struct Step {
    std::vector<Sketch::Row> FrontsBefore;
    PlannedMove Move;
  };

  std::vector<PlannedMove> Plan(const Sketch& board, const Reach& reach);
  /// Drops the steps that have been made, and all of them if the board has gone another way.
  void FollowBoard(const GameData& board, const Reach& reach);

  std::deque<Step> _steps;
  int _waits = 0;
};

}  // namespace drive
