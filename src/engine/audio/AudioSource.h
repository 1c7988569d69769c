#pragma once

#include <vector>

#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip, and any number of one-shots over it. It keeps its own time, so it behaves alike with no device.
class AudioSource : public Component {
 public:
  /// Taking the clip away ends its playing.
  SoundRef Clip;
  bool Loop = false;
  /// From 0 to 1, for the clip and the one-shots.
  float Volume = 1;

  /// Starts `Clip` from its beginning.
  void Play();
  void PlayOneShot(const SoundRef& sound);
  /// These three act on the one-shots too.
  void Stop();
  void Pause() { SetPaused(true); }
  void UnPause() { SetPaused(false); }
  /// Whether anything is sounding. False while paused.
  bool IsPlaying() const;

 private:
  struct Playing {
    SoundRef Source;
    int Voice;
    float SecondsLeft;
    bool IsClip;
    bool IsPaused = false;
  };

  void Bind(Fields& fields) override;
  void OnUpdate() override;
  void OnDisable() override { Stop(); }
  void Start(const SoundRef& sound, bool isClip);
  void SetPaused(bool paused);

  std::vector<Playing> _playing;
};

}  // namespace engine
