/*
 * Passes a canvas draw call on to the particle system beside it, and draws nothing without one.
 */
#include "engine/ui/UiParticles.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/render/DrawList.h"

namespace engine {

ENGINE_COMPONENT(UiParticles);

void UiParticles::Draw(DrawList& list, const Rect&, engine::Color color) {
  if (const Handle<ParticleSystem> system = Get<ParticleSystem>()) system->Draw(list, color);
}

}  // namespace engine
