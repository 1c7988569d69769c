/*
 * Gathers particle systems in `_particles` and plays, pauses or stops them together. Those on and
 * below its own object are taken at creation; CreateItem opens a holder, loads an effect under it
 * and adds that effect's systems. Systems can be destroyed meanwhile, so IsPlaying and
 * ForEachSystem prune the list first.
 */
#include "core/effects/ParticleItem.h"

#include <algorithm>
#include <iterator>

#include "core/assets/AddressableUtils.h"
#include "core/assets/ResourceUtils.h"

using namespace engine;

ENGINE_COMPONENT(ParticleItem);

Task<Handle<ParticleItem>> ParticleItem::CreateItem(std::string particlePath, ObjectRef parent, int siblingIndex) {
  const Handle<ParticleItem> item = co_await AddressableUtils::Open<ParticleItem>(ResourceUtils::PARTICLE_ITEM, parent);
  if (siblingIndex >= 0) item->Object()->SetSiblingIndex(siblingIndex);
  // Awaited, so that the caller gets an item whose systems are already in the list.
  co_await item->LoadParticle(particlePath);
  co_return item;
}

bool ParticleItem::IsPlaying() {
  // The count must come first: it removes dead handles that all_of would dereference, and it
  // rejects an empty list, for which all_of is true.
  return CheckParticles() > 0 &&
         std::ranges::all_of(_particles, [](const auto& system) { return system->IsPlaying(); });
}

void ParticleItem::InitParticles() {
  _particles.clear();
  AddParticles(Object());
}

void ParticleItem::AddParticles(ObjectRef root) {
  std::ranges::copy(root->GetAllInChildren<ParticleSystem>(true), std::back_inserter(_particles));
}

Task<> ParticleItem::LoadParticle(std::string path) {
  const ObjectRef effect = co_await AddressableUtils::AsyncLoadAsSceneObject(path, Object());
  effect->SetLocalPosition(Vec3(0));
  AddParticles(effect);
}

size_t ParticleItem::CheckParticles() {
  std::erase_if(_particles, [](const auto& system) { return !system; });
  return _particles.size();
}

void ParticleItem::ForEachSystem(void (ParticleSystem::*action)()) {
  CheckParticles();
  for (const Handle<ParticleSystem>& system : _particles) ((*system).*action)();
}
