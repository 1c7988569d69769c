#include "drive/player/MovePlanner.h"

#include <algorithm>
#include <unordered_set>

#include "board/GameDataSoldOut.h"

namespace drive {
namespace {

constexpr int SLOTS = Sketch::SLOTS;

/// A search keeps `Breadth` boards at each of its `Depth` steps.
struct Effort {
  int Depth;
  size_t Breadth;
};
/// Each is tried only if the one before found no comfortable way.
constexpr Effort EFFORTS[] = {{3, 4}, {8, 16}, {14, 96}};

/// Room is the free slots and those that whole sets in front will free.
constexpr int COMFORTABLE_ROOM = 6;
constexpr int AMPLE_ROOM = 10;
constexpr int ROOM_SCORE = 100;
constexpr int MATCH_SCORE = 120;
constexpr int ROW_SCORE = 40;
constexpr int PAIR_SCORE = 15;
/// Gold wears off, so a golden set is worth more the sooner it is cleared.
constexpr int GOLDEN_SCORE = 400;
constexpr int MOVE_COST = 15;
/// Each step that a series survives, or is spared by winning, outweighs all of the above.
constexpr int STEP_SCORE = 5000;
/// How much worse than the best an errand within reach may be, and how much more after each wait.
constexpr int TOLERANCE = 250;
constexpr int TOLERANCE_PER_WAIT = 25;
/// A good that has travelled this far past the middle is about to leave the screen.
constexpr float LEAVING_LEAD = -4;

/// Clears a set of `Kind` on the shelf, or with `Sketch::FREE` vacates it.
struct Errand {
  int Kind = Sketch::FREE;
  int Shelf = 0;

  bool Run(Sketch& board) const { return Kind == Sketch::FREE ? board.Vacate(Shelf) : board.Gather(Kind, Shelf); }
};

/// A series of errands, and where it leads.
struct Line {
  Sketch Board;
  std::optional<Errand> First;
  int Steps = 0;
  int Bonus = 0;
  int Room = 0;
  int Score = 0;

  void Judge() {
    const Sketch::Census census = Board.TakeCensus();
    Room = Board.IsCleared() ? AMPLE_ROOM : Board.Space() + SLOTS * static_cast<int>(census.Sets.size());
    Score = Steps * STEP_SCORE + Bonus + std::min(Room, AMPLE_ROOM) * ROOM_SCORE + Board.Matches * MATCH_SCORE +
            Board.RowsBroughtForward * ROW_SCORE + census.Pairs * PAIR_SCORE - Board.MoveCount * MOVE_COST;
    if (Board.IsLost) Score -= STEP_SCORE;
  }
};

Sketch::Row RowOf(const GoodList& goods) {
  Sketch::Row row = Sketch::EMPTY_ROW;
  for (const GoodPtr& good : goods) row.at(good->ShelfPos) = static_cast<int16_t>(good->Type);
  return row;
}

Sketch Survey(const GameData& board, const Reach& reach) {
  const auto* soldOut = dynamic_cast<const GameDataSoldOut*>(&board);
  Sketch sketch{.Pool = board.HiddenRorivPool,
                .GoldenKinds = board.GoldenList,
                .Closings = soldOut ? soldOut->ClosingsLeft() : 0};
  for (int index = 0; index < board.ShelfCount(); ++index) {
    const bool isSingle = board.IsSingleShelf(index);
    const int refills = board.GetCurShelfDeep(index) - (isSingle ? board.GetSingleShelfCurCount(index) : 0);
    Sketch::Shelf shelf{.Front = RowOf(board.Front(index)),
                        .Back = RowOf(board.Back(index)),
                        .Refills = static_cast<int16_t>(refills),
                        .IsOpen = board.IsOpenShelf(index),
                        .IsSingle = isSingle,
                        .ClosesWhenEmpty = soldOut && soldOut->IsCommonShelf(index),
                        .CanPut = reach.CanPut(index)};
    for (int slot = 0; slot < SLOTS; ++slot) {
      shelf.CanTake[slot] = shelf.Front[slot] == Sketch::FREE || reach.CanTake({index, slot});
    }
    sketch.Shelves.push_back(shelf);
  }
  return sketch;
}

std::vector<Sketch::Row> FrontsOf(const Sketch& board) {
  std::vector<Sketch::Row> fronts;
  for (const Sketch::Shelf& shelf : board.Shelves) fronts.push_back(shelf.Front);
  return fronts;
}

/// The same for boards that differ only in where their front goods stand, since those can be moved about at will.
size_t Fingerprint(const Sketch& board) {
  const auto scramble = [](size_t kind) { return (kind + 2) * (kind + 7919) * (kind + 104729); };
  size_t fronts = 0, backs = 0;
  for (const Sketch::Shelf& shelf : board.Shelves) {
    for (const int kind : shelf.Front) fronts += scramble(kind);
    backs =
        backs * 1000003 + static_cast<size_t>(shelf.Refills * 4 + (shelf.Back == Sketch::EMPTY_ROW) * 2 + shelf.IsOpen);
  }
  return fronts ^ backs;
}

/// Every line that is one errand longer.
void Extend(const Line& line, std::vector<Line>& longer) {
  if (line.Board.IsCleared()) {
    longer.push_back(line);
    ++longer.back().Steps;
    return longer.back().Judge();
  }
  std::vector<int> kinds = line.Board.TakeCensus().Sets;
  kinds.push_back(Sketch::FREE);
  for (const int kind : kinds) {
    for (int shelf = 0; shelf < std::ssize(line.Board.Shelves); ++shelf) {
      const Errand errand{kind, shelf};
      Line next{line.Board, line.First.value_or(errand), line.Steps + 1, line.Bonus};
      if (!errand.Run(next.Board)) continue;
      if (std::ranges::count(line.Board.GoldenKinds, kind) > 0) next.Bonus += GOLDEN_SCORE / next.Steps;
      if (!line.First) next.Board.ReachEverywhere();
      next.Judge();
      longer.push_back(std::move(next));
    }
  }
}

Line Search(const Sketch& board, Effort effort) {
  Line best{board};
  std::vector<Line> lines{best};
  for (int step = 0; step < effort.Depth && !lines.empty(); ++step) {
    std::vector<Line> longer;
    for (const Line& line : lines) Extend(line, longer);
    std::ranges::stable_sort(longer, std::greater(), &Line::Score);
    if (!longer.empty() && (!best.First || longer.front().Score > best.Score)) best = longer.front();
    lines.clear();
    std::unordered_set<size_t> seen;
    for (Line& line : longer) {
      if (lines.size() == effort.Breadth) break;
      if (!line.Board.IsLost && seen.insert(Fingerprint(line.Board)).second) lines.push_back(std::move(line));
    }
  }
  return best;
}

/// While a set's last good is out of reach, this keeps the others from riding off the screen.
std::vector<PlannedMove> HoldBack(const Sketch& board, const Reach& reach) {
  for (const int kind : board.TakeCensus().Sets) {
    std::optional<Place> leaving;
    std::optional<int> refuge;
    for (int index = 0; index < std::ssize(board.Shelves); ++index) {
      const Sketch::Shelf& shelf = board.Shelves[index];
      if (shelf.HasRoom() && reach.Lead(index) > (refuge ? reach.Lead(*refuge) : 0)) refuge = index;
      for (int slot = 0; slot < SLOTS && reach.Lead(index) < LEAVING_LEAD; ++slot) {
        if (shelf.Front[slot] == kind && shelf.CanTake[slot]) leaving = {index, slot};
      }
    }
    if (!leaving || !refuge) continue;
    std::vector<PlannedMove> moves;
    Sketch after = board;
    after.Log = &moves;
    after.Move(*leaving, *refuge);
    if (after.Space() >= std::min(board.Space(), COMFORTABLE_ROOM)) return moves;
  }
  return {};
}

bool IsAllInReach(const Sketch& board) {
  return std::ranges::all_of(board.Shelves, [](const Sketch::Shelf& shelf) {
    return (shelf.CanPut || !shelf.IsOpen) && std::ranges::count(shelf.CanTake, true) == SLOTS;
  });
}

}  // namespace

std::optional<PlannedMove> MovePlanner::Choose(const GameData& board, const Reach& reach) {
  FollowBoard(board, reach);
  if (_steps.empty()) {
    Sketch sketch = Survey(board, reach);
    for (const PlannedMove& move : Plan(sketch, reach)) {
      _steps.push_back({FrontsOf(sketch), move});
      sketch.Move(move.From, move.To.Shelf);
    }
  }
  if (_steps.empty()) return {};
  return _steps.front().Move;
}

void MovePlanner::FollowBoard(const GameData& board, const Reach& reach) {
  std::vector<Sketch::Row> fronts;
  fronts.reserve(board.ShelfCount());
  for (int shelf = 0; shelf < board.ShelfCount(); ++shelf) fronts.push_back(RowOf(board.Front(shelf)));
  while (!_steps.empty() && _steps.front().FrontsBefore != fronts) _steps.pop_front();
  if (_steps.empty()) return;
  const auto [from, to] = _steps.front().Move;
  if (!board.IsOpenShelf(to.Shelf) || !reach.CanTake(from) || !reach.CanPut(to.Shelf)) _steps.clear();
}

std::vector<PlannedMove> MovePlanner::Plan(const Sketch& board, const Reach& reach) {
  Sketch reachable = board;
  reachable.ReachEverywhere();
  Line ideal;
  Effort effort{};
  for (const Effort& next : EFFORTS) {
    ideal = Search(reachable, effort = next);
    if (ideal.Steps == effort.Depth && ideal.Room >= COMFORTABLE_ROOM) break;
  }
  const Line best = IsAllInReach(board) ? ideal : Search(board, effort);
  if (!best.First || best.Score < ideal.Score - TOLERANCE - _waits * TOLERANCE_PER_WAIT) {
    ++_waits;
    return HoldBack(board, reach);
  }
  _waits = 0;
  std::vector<PlannedMove> moves;
  Sketch after = board;
  after.Log = &moves;
  best.First->Run(after);
  return moves;
}

}  // namespace drive
