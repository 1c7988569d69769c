/*
 * Plays a board by itself, either in a simulation on its own data or live by handing each move to
 * a callback. A pass gathers three equal front goods on the most promising shelf, or clears that
 * shelf if there are no three. The moves come from nested generators, and each is carried out
 * before the next is worked out, so later choices see the changed board. In a simulation, matching
 * and refilling follow the pass. `_curSpace`, `_frontRoriv` and `_moveCount` carry the state of
 * the current pass between the methods.
 */
#include "board/PuzzleResolver.h"

#include <algorithm>
#include <array>

#include "board/Lists.h"

namespace {

constexpr int FRONT = GoodData::FRONT_LINE;
constexpr int SLOTS = GameData::SHELF_SLOTS;
// Needed beside the limit on steps, because a pass without moves does not raise `Steps`.
constexpr int MAX_PASSES = 5000;
constexpr int MAX_STEPS = 1000;
constexpr float PASS_PAUSE_SECONDS = 0.05F;
constexpr float POLL_SECONDS = 0.2F;

/// What an empty back slot is worth with 1, 2, 3... free front slots.
constexpr std::array SPACE_VALUE_MAP{3000, 1500, 500, 100, 100, 50, 50, 50, 50, 10};
/// What a back good is worth with none, one, and two or more of its kind in front.
constexpr std::array BACK_GOOD_BONUS{10, 100, 1000};
// Flatter than the scale above, so the goods in front sway the choice of shelf less.
constexpr std::array STUPID_BACK_GOOD_BONUS{700, 900, 1000};

}  // namespace

void PuzzleResolver::SetPuzzle(PuzzleNS::Puzzle puzzle) {
  BoardContext context = BoardContext::Current();
  // Cleared before the board is created, so the puzzle is not set up as a sold-out level even when
  // the player is on one.
  context.IsSoldOut = false;
  _data = GameData::Create(std::move(puzzle), context);
}

// Live, this starts a task that plays on until the game ends. Otherwise one call plays a single
// pass.
void PuzzleResolver::StartAi() {
  if (IsLive()) {
    PlayLive();
  } else {
    SimulatePass();
  }
}

void PuzzleResolver::IsResolvable() {
  for (int pass = 0; pass < MAX_PASSES; ++pass) {
    // Checked ahead of the failures, so a board emptied by the last pass counts as solved even
    // beyond the limit on steps.
    if (_data->LeftRoriv <= 0) {
      Result = SOLVED;
      return;
    }
    if (_data->IsGameFail() || Steps > MAX_STEPS) {
      Result = FAILED;
      return;
    }
    SimulatePass();
  }
}

void PuzzleResolver::SimulatePass() {
  for (Moves moves = TryMove(); moves.Next();) MoveRoriv(moves.Current());
  ApplyMatchesAndRefill();
}

engine::Task<> PuzzleResolver::PlayLive() {
  while (true) {
    for (Moves moves = TryMove(); moves.Next();) {
      MoveRoriv(moves.Current());
      while (IsWaiting) co_await engine::Seconds(POLL_SECONDS);
    }
    if (_data->IsGameDone() || _data->IsGameFail()) co_return;
    // A pass without moves has no other wait, so this pause keeps the loop from blocking the game.
    co_await engine::Seconds(PASS_PAUSE_SECONDS);
  }
}

void PuzzleResolver::MoveRoriv(const Move& move) {
  // Set before the callback runs, so that a callback which clears it at once is not overruled.
  IsWaiting = true;
  ++Steps;
  if (IsLive()) {
    _callback(move.Good, move.Shelf, move.Slot);
  } else {
    _data->MoveGoodToShelf(move.Good, move.Shelf, move.Slot, FRONT, /*isLog=*/false);
  }
}

// Matches go first, because they can empty the front rows that the refill then looks for. The
// result tells of matches alone, not of refills.
bool PuzzleResolver::ApplyMatchesAndRefill() {
  const bool isMatched = !_data->CheckMatch(GameData::ALL_SHELVES).empty();
  _data->CheckFrontEmpty(GameData::ALL_SHELVES);
  return isMatched;
}

PuzzleResolver::Moves PuzzleResolver::TryMove() {
  _curSpace = _data->GetFrontShelfSpace();
  // `GetSpaceFactor` uses this number less 1 as a position, so it must be at least 1 from here on.
  if (_curSpace <= 0) co_return;
  _frontRoriv.clear();
  for (const GoodPtr& good : _data->GetLineRoriv(FRONT)) _frontRoriv.push_back(good->Type);
  // `FindGatheringType` needs equal kinds side by side.
  std::ranges::sort(_frontRoriv);

  const int type = FindGatheringType();
  Moves moves = type >= 0 ? GatherOn(FindTargetShelf(), type) : ClearShelf(FindTargetShelf());
  while (moves.Next()) co_yield moves.Current();
}

// `_moveCount` is the next slot to look at on the target. `FillTargetShelf` advances it, and the
// walk ends once it has passed the last slot.
PuzzleResolver::Moves PuzzleResolver::GatherOn(int target, int type) {
  _moveCount = 0;
  for (int shelf = 0; shelf < _data->ShelfCount() && _moveCount < SLOTS; ++shelf) {
    if (shelf == target) continue;
    // The row shrinks under this walk, which then skips a good. The next pass fetches that one.
    for (std::size_t entry = 0; entry < _data->Front(shelf).size(); ++entry) {
      const GoodPtr good = _data->Front(shelf)[entry];
      if (good->Type != type) continue;
      // Taking the last front good would bring the back row forward, so a good of another kind is
      // put there first. Without such a filler the gathering goes on regardless. A slot of -1
      // names no particular slot.
      const Move keepBackRowBehind{IsAboutToEmpty(shelf) ? FindFiller(type) : nullptr, shelf, -1};
      if (keepBackRowBehind.Good) co_yield keepBackRowBehind;
      for (Moves moves = FillTargetShelf(target, good); moves.Next();) co_yield moves.Current();
    }
  }
}

// Skips slots that already hold the kind and moves other goods out of the way. If the target holds
// A, B and a gap, gathering A skips slot 0, moves B aside and fills slot 1. The next call starts
// at slot 2.
PuzzleResolver::Moves PuzzleResolver::FillTargetShelf(int target, GoodPtr good) {
  for (; _moveCount <= SLOTS; ++_moveCount) {
    const GoodPtr occupant = _data->TryGetGoodData(target, FRONT, _moveCount);
    if (GameData::IsSameTypeRoriv(occupant, good)) continue;
    if (occupant) {
      Move aside = GetSpaceExcept(occupant, target);
      aside.Slot = -1;
      co_yield aside;
      // Moving the occupant aside may complete a set elsewhere. The refill then changes the board,
      // so the planned placement is dropped.
      if (!IsLive() && ApplyMatchesAndRefill()) co_return;
    }
    // A fourth good of the kind has no slot of its own on the shelf.
    const Move place{good, target, _moveCount < SLOTS ? _moveCount : -1};
    co_yield place;
    ++_moveCount;
    co_return;
  }
}

PuzzleResolver::Moves PuzzleResolver::ClearShelf(int target) {
  // An empty front row offers nothing to clear, so another shelf is taken.
  if (_data->Front(target).empty()) target = FindShelfWithGoods();
  // Goes from the right, so that taking a good away leaves the positions still to come unchanged.
  for (int entry = Lists::Size(_data->Front(target)) - 1; entry >= 0; --entry) {
    // In live play the player may have taken goods away meanwhile.
    if (entry >= Lists::Size(_data->Front(target))) continue;
    const Move aside = GetSpaceExcept(_data->Front(target)[entry], target);
    co_yield aside;
  }
  // Counts the clearings that ran to their end, not the single moves.
  ++NeedMoveCount;
}

int PuzzleResolver::FindTargetShelf() const {
  std::vector<int> scores;
  scores.reserve(_data->ShelfCount());
  for (int shelf = 0; shelf < _data->ShelfCount(); ++shelf) scores.push_back(GetShelfScore(shelf));
  // The lowest index wins a tie. Closed shelves score -1, below every open one.
  return static_cast<int>(std::ranges::max_element(scores) - scores.begin());
}

// Favours short back rows and back goods whose kind is already in front. With three slots, two
// free front slots and one back good whose kind is twice in front, the score is 1500 * 2 + 1000 =
// 4000.
int PuzzleResolver::GetShelfScore(int shelf) const {
  if (!_data->IsOpenShelf(shelf)) return -1;
  const auto& bonus = IsStupidAi ? STUPID_BACK_GOOD_BONUS : BACK_GOOD_BONUS;
  const GoodList& back = _data->Back(shelf);
  int score = GetSpaceFactor() * (SLOTS - Lists::Size(back));
  for (const GoodPtr& good : back) {
    score += bonus[std::min(static_cast<size_t>(std::ranges::count(_frontRoriv, good->Type)), bonus.size() - 1)];
  }
  return score;
}

int PuzzleResolver::GetSpaceFactor() const {
  return _curSpace <= Lists::Size(SPACE_VALUE_MAP) ? SPACE_VALUE_MAP[_curSpace - 1] : 1;
}

int PuzzleResolver::FindGatheringType() const {
  for (int first = 0; first + GameData::MATCH_SIZE <= Lists::Size(_frontRoriv); ++first) {
    // In a sorted list a set is complete when its first and last entries are equal. For 2, 4, 4, 4
    // and sets of three, positions 1 and 3 match and the kind is 4. The lowest such kind wins.
    if (_frontRoriv[first] == _frontRoriv[first + GameData::MATCH_SIZE - 1]) return _frontRoriv[first];
  }
  return -1;
}

int PuzzleResolver::FindShelfWithGoods() const {
  // Single shelves are tried only after the others.
  for (const bool isSingle : {false, true}) {
    for (int shelf = 0; shelf < _data->ShelfCount(); ++shelf) {
      if (_data->IsSingleShelf(shelf) == isSingle && !_data->Front(shelf).empty()) return shelf;
    }
  }
  return 0;
}

// True when at most one good stands before a filled back row. Single shelves are left out.
bool PuzzleResolver::IsAboutToEmpty(int shelf) const {
  return !_data->IsSingleShelf(shelf) && !_data->Back(shelf).empty() && _data->Front(shelf).size() < 2;
}

GoodPtr PuzzleResolver::FindFiller(int gatheringType) const {
  for (int shelf = 0; shelf < _data->ShelfCount(); ++shelf) {
    // A shelf that is itself about to empty cannot give a filler, or its own back row would come
    // forward.
    if (_data->IsSingleShelf(shelf) || IsAboutToEmpty(shelf)) continue;
    for (const GoodPtr& good : _data->Front(shelf)) {
      if (good->Type != gatheringType) return good;
    }
  }
  return nullptr;
}

PuzzleResolver::Move PuzzleResolver::GetSpaceExcept(GoodPtr good, int excluded) const {
  for (int shelf = 0; shelf < _data->ShelfCount(); ++shelf) {
    if (shelf == excluded || !_data->IsOpenShelf(shelf) || Lists::Size(_data->Front(shelf)) >= SLOTS) continue;
    return {std::move(good), shelf, _data->GetShelfEmptyPos(shelf, -1, FRONT)};
  }
  // With no room elsewhere the good stays on the excluded shelf, with no slot named.
  return {std::move(good), excluded, -1};
}
