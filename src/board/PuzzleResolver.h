#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "board/GameData.h"
#include "board/autoplay/Generator.h"
#include "engine/base/Handle.h"
#include "engine/tasks/Task.h"

/// Plays a level by a greedy rule, for developers: either at once, to see whether it can be won, or live, move by move.
///
/// Each pass picks the shelf whose back row promises most. When some kind has three goods in front it gathers them
/// there; otherwise it clears that shelf's front row, to bring the back row forward.
class PuzzleResolver : public engine::Tracked {
 public:
  /// The slot is -1 for the first free one.
  using StepCallback = std::function<void(GoodPtr good, int shelf, int slot)>;

  /// The values of `Result`.
  static constexpr int UNDECIDED = 0;
  static constexpr int SOLVED = 1;
  static constexpr int FAILED = -1;

  /// The moves made so far, refused ones included.
  int Steps = 0;
  /// The clearing passes made so far.
  int NeedMoveCount = 0;
  /// Makes it nearly blind to what the back rows hold.
  bool IsStupidAi = false;
  int Result = UNDECIDED;
  /// In live play, set with every move. The host clears it once it has made and shown that move.
  bool IsWaiting = false;

  /// Switches to live play: the callback makes each move, and applies matches and refills.
  void SetStepCallback(StepCallback callback) { _callback = std::move(callback); }
  /// Plays on a plain board of its own, laid out for the current player.
  void SetPuzzle(PuzzleNS::Puzzle puzzle);
  void SetGameData(std::shared_ptr<GameData> data) { _data = std::move(data); }

  /// Plays one pass. In live play further passes follow until the level ends or the resolver is dropped.
  void StartAi();
  /// Plays to the end at once and sets `Result`.
  void IsResolvable();

 private:
  struct Move {
    GoodPtr Good;
    int Shelf;
    int Slot;
  };
  /// The board has changed by each move before the next is worked out.
  using Moves = Generator<Move>;

  bool IsLive() const { return static_cast<bool>(_callback); }
  void SimulatePass();
  engine::Task<> PlayLive();
  void MoveRoriv(const Move& move);
  /// Says whether there was a match.
  bool ApplyMatchesAndRefill();

  /// One pass.
  Moves TryMove();
  Moves GatherOn(int target, int type);
  Moves FillTargetShelf(int target, GoodPtr good);
  Moves ClearShelf(int target);

  int FindTargetShelf() const;
  int GetShelfScore(int shelf) const;
  int GetSpaceFactor() const;
  int FindGatheringType() const;
  int FindShelfWithGoods() const;
  /// Whether taking one good would bring the shelf's back row forward.
  bool IsAboutToEmpty(int shelf) const;
  GoodPtr FindFiller(int gatheringType) const;
  /// A move of the good to the first free slot off the `excluded` shelf.
  Move GetSpaceExcept(GoodPtr good, int excluded) const;

  std::shared_ptr<GameData> _data;
  /// The kinds of all front goods when the pass began, sorted.
  std::vector<int> _frontRoriv;
  int _curSpace = 0;
  /// The slots of the target shelf that this pass has settled.
  int _moveCount = 0;
  StepCallback _callback;
};
