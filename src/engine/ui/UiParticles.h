#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

/// Draws the `ParticleSystem` of its object on a canvas.
class UiParticles : public Graphic {
 public:
  void Draw(DrawList& list, const Rect& rect, engine::Color color) override;
};

}  // namespace engine
