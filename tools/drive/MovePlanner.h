#pragma once

#include <functional>
#include <optional>
#include <set>
#include <vector>

class GameData;

namespace drive {

/// A slot of a front row.
struct Place {
  int Shelf = 0;
  int Slot = 0;
};

struct PlannedMove {
  Place From, To;
};

/// Chooses moves like a careful player who sees both rows of each shelf: it looks a few moves ahead for a match or a
/// fresh row, and keeps slots free.
class MovePlanner {
 public:
  using PlaceTest = std::function<bool(Place)>;

  /// The tests say where a good can be picked up and put down just now. Nothing when waiting is the best move.
  std::optional<PlannedMove> Choose(const GameData& board, const PlaceTest& canTake, const PlaceTest& canPut);

 private:
  /// The layouts played through so far. Going back to one would be going in circles.
  std::set<size_t> _seen;
};

}  // namespace drive
