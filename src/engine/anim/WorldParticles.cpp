/*
 * Passes the draw list on to the ParticleSystem of the same object, with a default Color as the
 * tint, and draws nothing when there is none.
 */
#include "engine/anim/WorldParticles.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Fields.h"

namespace engine {

ENGINE_COMPONENT(WorldParticles);

void WorldParticles::Bind(Fields& fields) { fields("SortingOrder", SortingOrder); }

void WorldParticles::Draw(DrawList& list, const Mat4&) {
  if (const Handle<ParticleSystem> system = Get<ParticleSystem>()) system->Draw(list, Color());
}

}  // namespace engine
