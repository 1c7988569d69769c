#pragma once

#include "engine/render/Drawable.h"

namespace engine {

/// Draws the `ParticleSystem` of its object among the sprites.
class WorldParticles : public Drawable {
 public:
  void Draw(DrawList& list, const Mat4& worldToScreen) override;

 private:
  void Bind(Fields& fields) override;
};

}  // namespace engine
