/*
 * Plays the resolver's steps on the live board. Each step arrives through the callback, moves a
 * good, checks for sets and the end of the game, and clears IsWaiting 0.6 seconds later.
 */
#include "level/play/LivePlay.h"

#include "board/PuzzleResolver.h"
#include "engine/tasks/Waits.h"

using namespace engine;

Task<> LivePlay::StartAI() {
  co_await Seconds(1);
  _game.Resolver = std::make_unique<PuzzleResolver>();
  _game.Resolver->SetGameData(_game.Data);
  _game.Resolver->IsWaiting = true;
  _game.Resolver->SetStepCallback([this](GoodPtr good, int shelf, int slot) { UpdateAi(good, shelf, slot); });
  _game.Resolver->StartAi();
}

Task<> LivePlay::UpdateAi(GoodPtr good, int shelf, int slot) {
  constexpr float SECONDS_PER_MOVE = 0.6f;
  // A good without a view has been matched since the auto-player chose it.
  if (const GoodView view = _game.FindRorivByData(good, true)) {
    // The board moves first: the controller's call is given no target.
    Board().MoveGoodToShelf(good, shelf, slot, GoodData::FRONT_LINE, false);
    _game.MoveGoodToShelf(view);
  }
  _game.CheckMatch(GameData::ALL_SHELVES, false);
  _game.CheckGameOver();
  co_await Seconds(SECONDS_PER_MOVE);
  // Reached for a skipped good as well, so the flag does not stay up.
  _game.Resolver->IsWaiting = false;
}
