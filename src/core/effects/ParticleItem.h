#pragma once

#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/tasks/Task.h"

/// Drives all particle systems on and below its object as one effect.
class ParticleItem : public engine::Component {
 public:
  /// Puts the effect `particlePath` into a new holder under `parent`. A negative index leaves it the last child.
  static engine::Task<engine::Handle<ParticleItem>> CreateItem(std::string particlePath, engine::ObjectRef parent,
                                                               int siblingIndex = -1);

  void Play() { ForEachSystem(&engine::ParticleSystem::Play); }
  void Pause() { ForEachSystem(&engine::ParticleSystem::Pause); }
  void Stop() { ForEachSystem(&engine::ParticleSystem::Stop); }
  /// Whether there are systems and every one is playing.
  bool IsPlaying();

 protected:
  std::vector<engine::Handle<engine::ParticleSystem>> _particles;

 private:
  // At creation, so that whoever has just opened the effect can play it.
  void OnCreate() override { InitParticles(); }

  void InitParticles();
  void AddParticles(engine::ObjectRef root);
  engine::Task<> LoadParticle(std::string path);
  /// Drops the destroyed systems and counts the rest.
  size_t CheckParticles();
  void ForEachSystem(void (engine::ParticleSystem::*action)());
};
