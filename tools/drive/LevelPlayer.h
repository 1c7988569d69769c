#pragma once

#include <optional>

#include "drive/Driver.h"
#include "drive/player/MovePlanner.h"
#include "level/GameController.h"

namespace drive {

/// Enters the level of that number, and waits until it is uncovered. `prepare` may change the board before it is shown.
void EnterLevel(Driver& driver, int level, const std::function<void(GameData&)>& prepare = {});

/// Plays the level on screen as a player would: by dragging goods.
class LevelPlayer {
 public:
  /// Throws outside a level.
  explicit LevelPlayer(Driver& driver);

  /// Whether every good stands in its slot and can be picked, as far as the level lets it.
  static bool IsAtRest(const GameController& game);
  /// Whether the level is won, lost or left. One that is only stuck may still be saved by a tool.
  static bool IsOver(engine::Handle<GameController> game);

  /// Drags a front good to a slot. Throws when there is no such good, or a touch cannot reach it.
  void Move(Place from, Place to);
  /// Plays until the level ends, or for so many moves. Answers "won", "failed" or "playing".
  std::string Autoplay(int maxMoves);
  /// The move that `Autoplay` would make now.
  std::optional<PlannedMove> NextMove();
  /// Where a finger holds the good of that slot.
  engine::Vec2 ScreenPointOf(Place place) const;

 private:
  GoodView ViewAt(Place place) const;
  /// Whether the place is on the screen and clear of the HUD.
  bool IsInReach(Place place) const;
  /// Whether a touch there would pick the good of that slot.
  bool CanPick(Place place) const;
  /// Makes the next move if it can be made now, and otherwise lets a little time pass.
  bool TryMove();
  void AnswerStuckTip();

  Driver& _driver;
  engine::Handle<GameController> _game;
  MovePlanner _planner;
};

}  // namespace drive
