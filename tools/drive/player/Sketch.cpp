/*
 * Tries moves out on a simplified board and keeps score of what they bring. Gather and Vacate are
 * the errands. They pick single goods through FetchOne and PutOneAside, and each of those ends in
 * Move. Move settles both shelves, which clears sets, brings back rows forward and closes shelves,
 * and then marks the board lost if it is stuck. Errands change the board as they go and undo
 * nothing when they fail, so they belong on a copy.
 */
#include "drive/player/Sketch.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace drive {
namespace {

/// Kinds are counted in a table of this size. There are fewer.
constexpr size_t KINDS = 1024;

}  // namespace

// The target must have a free slot and must not be the source shelf. The good lands in the first
// free slot, and the log notes that slot.
void Sketch::Move(Place from, int toShelf) {
  Shelf &source = Shelves[from.Shelf], &target = Shelves[toShelf];
  const auto slot = static_cast<int>(std::ranges::find(target.Front, FREE) - target.Front.begin());
  if (Log) Log->push_back({from, {toShelf, slot}});
  target.Front[slot] = std::exchange(source.Front[from.Slot], FREE);
  target.CanTake[slot] = true;
  ++MoveCount;
  const int before = Matches + RowsBroughtForward + Closings * SLOTS;
  // The target settles first, so if both shelves bring a row forward, it is the first to draw from
  // Pool.
  Settle(target);
  Settle(source);
  // Merely moving a good changes neither the space nor the sets.
  if (Matches + RowsBroughtForward + Closings * SLOTS != before) IsLost = IsLost || IsStuck();
}

void Sketch::Settle(Shelf& shelf) {
  // The first slot is tested because three free slots would otherwise count as a set.
  if (shelf.Front[0] != FREE && shelf.Count(shelf.Front[0]) == SLOTS) {
    shelf.Front = EMPTY_ROW;
    ++Matches;
  }
  if (shelf.Front != EMPTY_ROW) return;
  if (shelf.Back != EMPTY_ROW) {
    shelf.Front = std::exchange(shelf.Back, EMPTY_ROW);
    shelf.CanTake.fill(true);
    ++RowsBroughtForward;
    DealBackRow(shelf);
    // The row that came forward may itself be a set. The recursion ends because each round uses up
    // a back row, and refills are limited.
    Settle(shelf);
  } else if (shelf.ClosesWhenEmpty && shelf.IsOpen && Closings > 0) {
    shelf.IsOpen = false;
    --Closings;
  }
}

// The real deal leaves some slots free, so this errs on the tight side.
void Sketch::DealBackRow(Shelf& shelf) {
  if (shelf.Refills <= 0) return;
  --shelf.Refills;
  // With five kinds left, a shelf takes three and the next takes two, which leaves its third slot
  // free. Pool is a view, so dealing shortens this board's span and leaves the numbers shared with
  // its copies untouched.
  const size_t count = std::min<size_t>(Pool.size(), shelf.IsSingle ? 1 : SLOTS);
  std::ranges::copy(Pool.first(count), shelf.Back.begin());
  Pool = Pool.subspan(count);
}

bool Sketch::IsStuck() const {
  const int space = Space();
  if (space >= SLOTS || IsCleared()) return false;
  const auto offersMore = [](const Shelf& shelf) { return shelf.IsSingle && shelf.Front != EMPTY_ROW; };
  if (space == 2 && std::ranges::any_of(Shelves, offersMore)) return false;
  // With one or two free slots, the board still has a way on if its front rows hold a whole set.
  return space == 0 || TakeCensus().Sets.empty();
}

bool Sketch::Gather(int kind, int shelf) {
  const Shelf& target = Shelves[shelf];
  if (!target.IsOpen || !target.CanPut) return false;
  // Each round moves one good. Gathering A on a row of A, X and a free slot first sends X away,
  // then fetches an A, and then fetches the last one.
  for (bool isLast = false; !isLast;) {
    const int strangers = SLOTS - target.Count(kind) - target.Count(FREE);
    // Strangers leave first, while that keeps the row from emptying: they may fill up where the set's goods stand.
    const bool canSpareOne = strangers > 0 && target.Count(FREE) < SLOTS - 1;
    if (canSpareOne && PutOneAside(shelf, kind)) continue;
    // Noted before the fetch, because the third good clears the row and the count could not show
    // it afterwards.
    isLast = target.Count(kind) == SLOTS - 1;
    if (IsLost || !target.HasRoom() || !FetchOne(kind, shelf)) return false;
  }
  return true;
}

bool Sketch::FetchOne(int kind, int shelf) {
  std::optional<Place> best;
  int bestWorth = 0;
  for (int index = 0; index < std::ssize(Shelves); ++index) {
    const Shelf& source = Shelves[index];
    for (int slot = 0; slot < SLOTS && index != shelf; ++slot) {
      if (source.Front[slot] != kind || !source.CanTake[slot]) continue;
      // The fullest shelf first: taking a shelf's last good costs space, which the match gives back.
      const int worth = SLOTS + 1 - source.Count(FREE);
      // A strict comparison, so the first of equal places stays. A good on a full shelf is worth
      // 4, and a lone one 2.
      if (worth > bestWorth) best = {index, slot}, bestWorth = worth;
    }
  }
  if (best) Move(*best, shelf);
  return best.has_value();
}

bool Sketch::PutOneAside(int shelf, int keptKind) {
  const Shelf& source = Shelves[shelf];
  std::optional<PlannedMove> best;
  int bestWorth = 0;
  for (int slot = 0; slot < SLOTS; ++slot) {
    const int kind = source.Front[slot];
    if (kind == FREE || kind == keptKind || !source.CanTake[slot]) continue;
    for (int index = 0; index < std::ssize(Shelves); ++index) {
      const Shelf& target = Shelves[index];
      if (index == shelf || !target.HasRoom()) continue;
      // Best beside its own kind, and else where a row is about to lose its last good.
      const bool keepsRowBack = keptKind != FREE && target.Count(keptKind) + target.Count(FREE) == SLOTS;
      // Joining a pair of its kind gives 5, a row with nothing but the kept kind and free slots 4,
      // joining a single one 3, and any other place 1.
      const int worth = 1 + 2 * target.Count(kind) + (keepsRowBack ? 3 : 0);
      // The slot 0 is only a filler, since Move finds the free slot itself.
      if (worth > bestWorth) best = {{shelf, slot}, {index, 0}}, bestWorth = worth;
    }
  }
  if (best) Move(best->From, best->To.Shelf);
  return best.has_value();
}

bool Sketch::Vacate(int shelf) {
  if (Shelves[shelf].Back == EMPTY_ROW) return false;
  // The goods are counted beforehand, because the back row moves up as soon as the last one leaves
  // and the front would not be seen empty.
  for (int goods = SLOTS - Shelves[shelf].Count(FREE); goods > 0; --goods) {
    if (!PutOneAside(shelf, FREE)) return false;
  }
  return true;
}

void Sketch::ReachEverywhere() {
  for (Shelf& shelf : Shelves) {
    shelf.CanPut = true;
    shelf.CanTake.fill(true);
  }
}

bool Sketch::IsCleared() const {
  // Front rows are enough to look at, since Settle leaves none empty while its back row holds
  // goods.
  return std::ranges::all_of(Shelves, [](const Shelf& shelf) { return shelf.Front == EMPTY_ROW; });
}

int Sketch::Space() const {
  int space = 0;
  // Free slots on a closed shelf take no goods, so they do not count.
  for (const Shelf& shelf : Shelves) space += shelf.IsOpen ? shelf.Count(FREE) : 0;
  return space;
}

Sketch::Census Sketch::TakeCensus() const {
  std::array<uint8_t, KINDS> copies{};
  Census census;
  for (const Shelf& shelf : Shelves) {
    for (const int kind : shelf.Front) {
      // Free slots are skipped first, or they would be counted as a kind of their own.
      if (kind == FREE) continue;
      const int count = ++copies[kind % KINDS] % SLOTS;
      // For five of a kind, the second makes a pair, the third turns it into a set, and the fifth
      // makes a new pair: one set and one pair.
      if (count == 2) ++census.Pairs;
      if (count != 0) continue;
      --census.Pairs;
      census.Sets.push_back(kind);
    }
  }
  return census;
}

}  // namespace drive
