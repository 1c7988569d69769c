#pragma once

#include <string_view>

#include "core/effects/ParticleItem.h"

/// An effect whose systems can be started and stopped singly, also by an animation's events.
class AnimParticle : public ParticleItem {
 public:
  /// The first system whose object has this name, or all of them for an empty name.
  void PlayEffect(std::string_view effectName);
  void StopEffect(std::string_view effectName);

 private:
  bool OnMessage(std::string_view method, const std::string& argument) override;
  engine::Handle<engine::ParticleSystem> FindSystem(std::string_view name) const;
};
