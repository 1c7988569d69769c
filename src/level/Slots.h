#pragma once

#include "engine/base/Math.h"
#include "level/GameController.h"

/// Where goods stand on a shelf, in the shelf's own space.
namespace Slots {

constexpr int MIDDLE = 1;
constexpr float SPACING = 1.85f;
/// Of a good's centre above the shelf's bottom edge.
constexpr float HEIGHT = 2.3f;

constexpr engine::Vec3 Offset(int slot, bool isFront) {
  return {static_cast<float>(slot - MIDDLE) * SPACING, HEIGHT,
          isFront ? GameController::FRONT_Z : GameController::BACK_Z};
}

}  // namespace Slots
