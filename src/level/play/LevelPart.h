#pragma once

#include "level/GameController.h"

/// Base of the classes that share the controller's work. Their routines and tweens end when the controller does.
class LevelPart : public engine::Tracked {
 public:
  explicit LevelPart(GameController& game) : _game(game) {}

 protected:
  GameData& Board() const { return *_game.Data; }
  UiCanvasScript& Hud() const { return *_game.UIScript(); }
  GameCreator& Creator() const { return *_game.GameCreator; }
  LevelParts& Parts() const { return _game.Parts(); }

  GameController& _game;
};
