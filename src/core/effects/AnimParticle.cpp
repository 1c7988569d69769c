/*
 * Starts and stops single particle systems by the name of their object, called directly or through
 * messages. The lookup runs over the `_particles` that ParticleItem collects.
 */
#include "core/effects/AnimParticle.h"

using namespace engine;

ENGINE_COMPONENT(AnimParticle);

void AnimParticle::PlayEffect(std::string_view effectName) {
  if (effectName.empty()) return Play();
  if (const Handle<ParticleSystem> system = FindSystem(effectName)) system->Play();
}

void AnimParticle::StopEffect(std::string_view effectName) {
  if (effectName.empty()) return Stop();
  if (const Handle<ParticleSystem> system = FindSystem(effectName)) system->Stop();
}

bool AnimParticle::OnMessage(std::string_view method, const std::string& argument) {
  if (method == "PlayEffect") {
    PlayEffect(argument);
  } else if (method == "StopEffect") {
    StopEffect(argument);
  } else {
    return false;
  }
  return true;
}

Handle<ParticleSystem> AnimParticle::FindSystem(std::string_view name) const {
  for (const Handle<ParticleSystem>& system : _particles) {
    // Destroyed systems can still be in the list, as this lookup doesn't prune it, so the handle
    // is tested before its object is read.
    if (system && system->Object()->Name == name) return system;
  }
  return nullptr;
}
