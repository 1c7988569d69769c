#pragma once

#include "engine/assets/Load.h"
#include "level/play/LevelPart.h"

/// The two boosters of a level's opening: rockets, each of which takes a hidden set away, and the hourglass.
/// With `isLily` they are the win streak's, which look different.
class StartBoosters : public LevelPart {
 public:
  using LevelPart::LevelPart;

  engine::Task<> PlayBoosterRocketAnim(int count, bool isLily, bool onlyOne);
  engine::Task<> PlayBoosterClockAnim(int seconds, bool isLily, bool onlyOne);

 private:
  engine::Load<engine::ObjectRef> Create(const char* key) const;
  /// Swings a booster in from beyond the left (-1) or right (1) edge, turning it upright.
  engine::Task<> SwingIn(engine::ObjectRef booster, float side, engine::Vec3 target);
  engine::Task<> PlayRocketBoomEffect(engine::Vec3 position);
  engine::Task<> PlayFlyRocketAnim(ShelfView shelf, int index, bool isLily);
  /// Takes the sets off the board, and carts one good of each away from where a rocket struck.
  engine::Task<> PlayCollectRorivAnim(std::vector<engine::Vec3> hits, bool isLily);
  engine::Task<> PlayRorivJumpAnim(int type, engine::Vec3 position, engine::ObjectRef cart);
};
