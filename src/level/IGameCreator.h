#pragma once

#include <memory>

class GameData;

/// Builds a level's scene from its board.
class IGameCreator {
 public:
  virtual ~IGameCreator() = default;
  virtual void SetGameData(std::shared_ptr<GameData> data) = 0;
  virtual void CreateSceneObject(std::shared_ptr<GameData> data) = 0;
};
