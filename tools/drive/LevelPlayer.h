#pragma once

#include <optional>

#include "drive/Driver.h"
#include "drive/MovePlanner.h"
#include "level/GameController.h"

namespace drive {

/// Plays the level on screen as a player would: by dragging goods.
class LevelPlayer {
 public:
  /// Throws outside a level.
  explicit LevelPlayer(Driver& driver);

  /// Whether every good stands in its slot and can be picked, as far as the level lets it.
  static bool IsAtRest(const GameController& game);

  /// Drags a front good to a slot. Throws when there is no such good, or a touch cannot reach it.
  void Move(Place from, Place to);
  /// Plays until the level ends, or for so many moves. Answers "won", "failed" or "playing".
  std::string Autoplay(int maxMoves);

 private:
  GoodView ViewAt(Place place) const;
  engine::Vec2 ScreenPointOf(Place place) const;
  /// Whether the place is on the screen and clear of the HUD.
  bool IsInReach(Place place) const;
  bool IsOver() const;
  /// Makes the next move, if there is one within reach.
  bool TryMove();
  void AnswerStuckTip();

  Driver& _driver;
  engine::Handle<GameController> _game;
  MovePlanner _planner;
};

}  // namespace drive
