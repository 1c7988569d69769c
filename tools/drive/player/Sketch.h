#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace drive {

/// A slot of a front row.
struct Place {
  int Shelf = 0;
  int Slot = 0;
};

struct PlannedMove {
  Place From, To;
};

/// A board that is cheap to copy, for trying moves out. It knows both rows exactly and guesses at the rows after them.
class Sketch {
 public:
  static constexpr int SLOTS = 3;
  static constexpr int16_t FREE = -1;
  using Row = std::array<int16_t, SLOTS>;
  static constexpr Row EMPTY_ROW{FREE, FREE, FREE};

  struct Shelf {
    Row Front = EMPTY_ROW, Back = EMPTY_ROW;
    /// How many more times its back row is filled.
    int16_t Refills = 0;
    bool IsOpen = true;
    bool IsSingle = false;
    bool ClosesWhenEmpty = false;
    /// What a touch can do there.
    bool CanPut = true;
    std::array<bool, SLOTS> CanTake{true, true, true};

    int Count(int kind) const { return (Front[0] == kind) + (Front[1] == kind) + (Front[2] == kind); }
    bool HasRoom() const { return IsOpen && CanPut && Count(FREE) > 0; }
  };

  std::vector<Shelf> Shelves;
  /// The kinds that are on no shelf yet, next one first.
  std::span<const int> Pool;
  std::span<const int> GoldenKinds;
  /// How many more shelves may close.
  int Closings = 0;

  int MoveCount = 0;
  int Matches = 0;
  int RowsBroughtForward = 0;
  /// The level would have failed on the way here.
  bool IsLost = false;
  /// Where the moves are noted, if anywhere.
  std::vector<PlannedMove>* Log = nullptr;

  /// Moves a good to a free slot of another shelf, with all that follows from it.
  void Move(Place from, int toShelf);
  /// Clears a set of that kind on that shelf. False if it cannot be done.
  bool Gather(int kind, int shelf);
  /// Carries a front row off, so that the next comes forward. False if it cannot be done.
  bool Vacate(int shelf);
  /// Lets touches reach everything, as they will once the belts have come round.
  void ReachEverywhere();

  bool IsCleared() const;
  int Space() const;
  /// The kinds of which the front rows hold a whole set, once for each set; and how many pairs are left over.
  struct Census {
    std::vector<int> Sets;
    int Pairs = 0;
  };
  Census TakeCensus() const;

 private:
  void Settle(Shelf& shelf);
  void DealBackRow(Shelf& shelf);
  bool IsStuck() const;
  bool FetchOne(int kind, int shelf);
  bool PutOneAside(int shelf, int keptKind);
};

}  // namespace drive
