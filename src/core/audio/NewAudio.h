#pragma once

#include "engine/audio/AudioSource.h"

/// An object's own audio source, which pauses and stops with the audio manager's.
class NewAudio : public engine::Component {
 public:
  engine::Handle<engine::AudioSource> AudioSource() const { return _audioSource; }

 private:
  void OnCreate() override;
  void OnDestroy() override;

  engine::Handle<engine::AudioSource> _audioSource;
};
