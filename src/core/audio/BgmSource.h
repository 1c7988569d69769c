#pragma once

#include "engine/audio/AudioSource.h"

/// Loops the level's music. The first one created outlives scene changes; any later one destroys itself.
class BgmSource : public engine::Component {
 public:
  static inline engine::Handle<BgmSource> Current;

  engine::SoundRef GameBgm;

  /// Does nothing in the home scene, with music off, or while it is playing.
  void Play();
  void Stop();
  void Pause();
  void UnPause();

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;

  engine::Handle<engine::AudioSource> _audioSource;
};
