#pragma once

#include <functional>

#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

/// The heart that hops out of the bank's dialog and flies off when a banked life is used.
class FlyFreeHeart : public engine::Component {
 public:
  static constexpr const char* PATH = "Tovu/HeartBank/Prefabs/FlyFreeHeart.prefab";

  static engine::Task<engine::Handle<FlyFreeHeart>> Show(engine::ObjectRef parent);

  /// At the start and at the arrival. Either may be none.
  engine::SoundRef FlyAudioClip;
  engine::SoundRef ClaimAudioClip;

  /// Calls back as the heart arrives, and then destroys it.
  void StartAnim(std::function<void()> callback);

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;
  void Wobble();
};
