/*
 * Chooses a move by a beam search over simplified boards. Survey turns the real board into a
 * Layout, and Advance then goes one move deeper at a time: it plays the moves of each kept layout
 * with Apply, has Judge score the results and keeps the best few. The answer is the first move on
 * the way to the best layout met at any depth. Boards from which earlier searches began are
 * remembered, so that play does not go round in circles.
 */
#include "drive/MovePlanner.h"

#include <algorithm>
#include <array>

#include "board/GameDataSoldOut.h"

namespace drive {
namespace {

constexpr int SLOTS = GameData::SHELF_SLOTS;
constexpr int FREE = -1;
/// The search keeps so many layouts at each of its steps.
constexpr size_t BREADTH = 8;
constexpr int STEPS = 5;

// The scores matter relative to each other. One match pays for 33 moves, and a dead end costs as
// much as five matches, one for each step of the search.
constexpr int MATCH_SCORE = 1000;
constexpr int TRIPLE_IN_FRONT_SCORE = 300;
constexpr int FRESH_ROW_SCORE = 120;
constexpr int PAIR_SCORE = 25;
constexpr int NEARLY_CLEARED_SCORE = 12;
constexpr int SPACE_SCORE = 80;
constexpr int ENOUGH_SPACE = 5;
constexpr int MOVE_COST = 30;
constexpr int DEAD_END_COST = 5000;

using Row = std::array<int, SLOTS>;
constexpr Row EMPTY_ROW{FREE, FREE, FREE};

int Count(const Row& row, int type) { return (row[0] == type) + (row[1] == type) + (row[2] == type); }

Row RowOf(const GoodList& goods) {
  Row row = EMPTY_ROW;
  // The checked access throws if a good's position lies outside the row.
  for (const GoodPtr& good : goods) row.at(good->ShelfPos) = good->Type;
  return row;
}

struct Shelf {
  Row Front, Back;
  bool IsOpen;
  bool ClosesWhenEmpty;
  /// What a touch can do with each slot just now.
  std::array<bool, SLOTS> CanTake, CanPut;
};

/// The board after some imagined moves.
struct Layout {
  // Kept in the board's order, because the Shelf of a Place serves as the index.
  std::vector<Shelf> Shelves;
  std::optional<PlannedMove> FirstMove;
  /// What those moves have earned, and that with the promise of the layout added.
  int Earned = 0;
  int Score = 0;
  int Space = 0;
  /// The level would fail here, so no move can follow.
  bool IsDeadEnd = false;

  void Apply(PlannedMove move) {
    if (!FirstMove) FirstMove = move;
    Shelf &from = Shelves[move.From.Shelf], &to = Shelves[move.To.Shelf];
    const int type = to.Front[move.To.Slot] = std::exchange(from.Front[move.From.Slot], FREE);
    to.CanTake[move.To.Slot] = true;
    Earned -= MOVE_COST;
    // Completing a triple earns 1000 - 30 = 970, and 1090 if a row then comes forward on that
    // shelf. The match has to be cleared before Refill, which acts only on an empty front.
    if (Count(to.Front, type) == SLOTS) {
      to.Front = EMPTY_ROW;
      Earned += MATCH_SCORE;
    }
    Refill(from);
    Refill(to);
    Judge();
  }

  void Refill(Shelf& shelf) {
    if (Count(shelf.Front, FREE) < SLOTS) return;
    if (Count(shelf.Back, FREE) == SLOTS) {
      // A closed shelf offers no slots to take from or put into, and no longer counts as space.
      if (shelf.ClosesWhenEmpty) shelf = {EMPTY_ROW, EMPTY_ROW, false, false, {}, {}};
      return;
    }
    shelf.Front = std::exchange(shelf.Back, EMPTY_ROW);
    // CanTake was surveyed for the old row. For the new one, a slot that accepts a drop is assumed
    // to give up its good as well.
    shelf.CanTake = shelf.CanPut;
    Earned += FRESH_ROW_SCORE;
  }

  void Judge() {
    std::array<unsigned char, 1024> copies{};
    int promise = 0, triples = 0;
    Space = 0;
    for (const Shelf& shelf : Shelves) {
      const int free = Count(shelf.Front, FREE);
      for (const int type : shelf.Front) {
        // Counts a type once, when its third copy turns up in any front row; a fourth adds
        // nothing. Types that differ by a multiple of 1024 share a counter.
        if (type != FREE && ++copies[type % copies.size()] == SLOTS) ++triples;
      }
      if (!shelf.IsOpen) continue;
      Space += free;
      // FREE is below every type in use, so with one slot free the larger of these two is a good.
      // If the row holds a pair, it is of that type.
      const int some = std::max(shelf.Front[0], shelf.Front[1]);
      if (free == 1 && Count(shelf.Front, some) == 2) promise += PAIR_SCORE;
      // The square favours emptying one shelf over thinning out several: two free slots before a
      // back row promise 48, one only 12.
      if (Count(shelf.Back, FREE) < SLOTS) promise += NEARLY_CLEARED_SCORE * free * free;
    }
    const bool isCleared = std::ranges::all_of(Shelves, [](const Shelf& shelf) { return shelf.Front == EMPTY_ROW; });
    // With no space nothing can be put down, and with one or two free slots a triple must already
    // be in front. A cleared board is exempt, since its shelves may all have closed.
    IsDeadEnd = !isCleared && (Space == 0 || (Space <= 2 && triples == 0));
    Score = Earned + promise + triples * TRIPLE_IN_FRONT_SCORE + std::min(Space, ENOUGH_SPACE) * SPACE_SCORE -
           (IsDeadEnd ? DEAD_END_COST : 0);
  }

  /// The same for layouts that differ only in the order within rows.
  size_t Hash() const {
    size_t hash = 0;
    for (const Shelf& shelf : Shelves) {
      hash = hash * 1000003 + Count(shelf.Back, FREE);
      // A sum does not depend on the order of the slots. FREE wraps round as a size_t, and adding
      // 2 brings it to 1, so empty slots count as well.
      for (const size_t type : shelf.Front) hash += (type + 2) * (type + 7919) * (type + 104729);
    }
    return hash;
  }

  // Only the first free slot of each shelf becomes a target, as a match does not depend on the
  // order within a row. Moves within one shelf are left out for the same reason.
  std::vector<PlannedMove> Moves() const {
    std::vector<Place> goods, targets;
    for (int index = 0; index < std::ssize(Shelves); ++index) {
      const Shelf& shelf = Shelves[index];
      bool hasTarget = false;
      for (int slot = 0; slot < SLOTS; ++slot) {
        if (shelf.Front[slot] != FREE) {
          if (shelf.CanTake[slot]) goods.push_back({index, slot});
        } else if (shelf.CanPut[slot] && !std::exchange(hasTarget, true)) {
          targets.push_back({index, slot});
        }
      }
    }
    std::vector<PlannedMove> moves;
    for (const Place& from : goods) {
      for (const Place& to : targets) {
        if (from.Shelf != to.Shelf) moves.push_back({from, to});
      }
    }
    return moves;
  }
};

Layout Survey(const GameData& board, const MovePlanner::PlaceTest& canTake, const MovePlanner::PlaceTest& canPut) {
  // Null for other kinds of board, whose shelves then stay open when they run empty.
  const auto* soldOut = dynamic_cast<const GameDataSoldOut*>(&board);
  Layout layout;
  for (int index = 0; index < board.ShelfCount(); ++index) {
    const bool closes = soldOut && soldOut->IsCommonShelf(index);
    Shelf shelf{RowOf(board.Front(index)), RowOf(board.Back(index)), board.IsOpenShelf(index), closes, {}, {}};
    for (int slot = 0; slot < SLOTS; ++slot) {
      shelf.CanTake[slot] = shelf.Front[slot] != FREE && canTake({index, slot});
      // Asked for occupied slots too, because an imagined move may free them.
      shelf.CanPut[slot] = canPut({index, slot});
    }
    layout.Shelves.push_back(shelf);
  }
  return layout;
}

/// The best layouts that are one move further and not yet `seen`. They are added to it.
std::vector<Layout> Advance(const std::vector<Layout>& layouts, std::set<size_t>& seen) {
  std::vector<Layout> best;
  for (const Layout& layout : layouts) {
    if (layout.IsDeadEnd) continue;
    for (const PlannedMove& move : layout.Moves()) {
      Layout next = layout;
      next.Apply(move);
      // Skipped before it is marked as seen, so a better-scored way to the same layout can still
      // get in.
      if (best.size() == BREADTH && next.Score <= best.back().Score) continue;
      if (!seen.insert(next.Hash()).second) continue;
      // Keeps the list in descending order, with the best layout in front and the one to drop at
      // the back.
      best.insert(std::ranges::upper_bound(best, next.Score, std::greater(), &Layout::Score), next);
      if (best.size() > BREADTH) best.pop_back();
    }
  }
  return best;
}

}  // namespace

std::optional<PlannedMove> MovePlanner::Choose(const GameData& board, const PlaceTest& canTake,
                                               const PlaceTest& canPut) {
  std::vector<Layout> layouts{Survey(board, canTake, canPut)};
  _seen.insert(layouts.front().Hash());
  // Imagined layouts go into this copy only. In _seen they would be barred from later searches
  // without ever having been on the board.
  std::set<size_t> seen = _seen;
  std::optional<Layout> best;
  for (int step = 0; step < STEPS; ++step) {
    layouts = Advance(layouts, seen);
    if (layouts.empty()) break;
    // Only a higher score replaces the best, so the shorter plan wins a tie. Earned passes 500
    // only through a match: five moves without one bring at most 5 * (120 - 30) = 450, while one
    // match leaves at least 1000 - 5 * 30 = 850.
    if (!best || layouts.front().Score > best->Score) best = layouts.front();
    // With room to spare, a match cannot be wrong.
    if (best->Earned > MATCH_SCORE / 2 && best->Space >= ENOUGH_SPACE) break;
  }
  // Empty when no move leads to a layout that is not yet seen.
  return best ? best->FirstMove : std::nullopt;
}

}  // namespace drive
