#pragma once

#include "level/play/LevelPart.h"

/// Shows the moves of the auto-player on screen, for developers.
class LivePlay : public LevelPart {
 public:
  using LevelPart::LevelPart;

  engine::Task<> StartAI();

 private:
  engine::Task<> UpdateAi(GoodPtr good, int shelf, int slot);
};
