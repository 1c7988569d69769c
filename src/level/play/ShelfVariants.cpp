/*
 * Passes the progress of play on to the special shelves. Locked ones lose a stage through
 * TryDescLockShelfStage, sold-out ones follow the board's list, and single ones are told their
 * current depth.
 */
#include "level/play/ShelfVariants.h"

#include <algorithm>

#include "board/GameDataSoldOut.h"
#include "engine/tasks/Waits.h"
#include "level/GameCreator.h"
#include "level/ShelfScript.h"
#include "level/Slots.h"

using namespace engine;

// The first look merely saves the wait when nothing is locked.
Task<> ShelfVariants::TryDescLockShelfStage() {
  const auto isLocked = [this](int index) { return _game.IsLockedShelf(index); };
  if (std::ranges::none_of(_game.LockedShelfs, isLocked)) co_return;
  co_await Seconds(0.35f);
  // Chosen only now, for a match just before this one may have opened the first.
  const auto locked = std::ranges::find_if(_game.LockedShelfs, isLocked);
  if (locked == _game.LockedShelfs.end()) co_return;
  _game.Shelfs.at(*locked)->DescLock(1);
  const Vec3 middle = _game.GetGoodPosition(*locked, Slots::MIDDLE, true);
  Creator().PlayEffect(OBJ_POOL_TYPE::LOCK_BREAK_EFFECT, {middle.x, middle.y + 2.5f, -4.5f}, 1);
}

// Only a GameDataSoldOut keeps such a list; other boards give an empty span. The span refers to
// the board's own list and holds no copy.
std::span<const int> ShelfVariants::ClosedShelves() const {
  const auto* board = dynamic_cast<const GameDataSoldOut*>(&Board());
  return board ? std::span(board->SoldOutOverList) : std::span<const int>();
}

void ShelfVariants::CheckSoldOut(bool isMatch) {
  for (const int index : ClosedShelves()) {
    const ShelfView shelf = _game.Shelfs.at(index);
    // The list is walked again at every check, so shelves that are already shut are passed over.
    // After a match the shutter waits 0.2 seconds.
    if (!shelf->IsSoldOut) shelf->SetSoldOut(isMatch ? 0.2f : 0);
  }
}

void ShelfVariants::UpdateSingleShelf() {
  for (const auto& [index, shelf] : _game.Shelfs) {
    if (shelf->IsSingle > 0) shelf->SetCurDeep(Board().GetCurShelfDeep(index));
  }
}
