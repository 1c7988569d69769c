#pragma once

#include "engine/audio/Sound.h"
#include "engine/base/Event.h"

namespace engine {

/// The sound device. Until it is opened, and when there is none, everything plays in silence.
class Audio {
 public:
  /// A sound has started, heard or not.
  static inline Event<const Sound&> OnPlayed;

  static void Open();
  static void Close();
  /// Silences everything, as while the game is in the background.
  static void SetMuted(bool muted);

 private:
  friend class AudioSource;

  /// One playing of one sound on the device; 0 is none.
  using Voice = int;

  static Voice Start(const Sound& sound, bool loop, float volume);
  static void SetVolume(Voice voice, float volume);
  static void SetPaused(Voice voice, bool paused);
  static void Stop(Voice voice);
};

}  // namespace engine
