#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

class AssetBundle;

/// The least and the most seconds of silence after a group's sound.
struct Interval {
  float a = 0;
  float b = 0;
};

/// Groups of sounds, with one interval for each group.
struct AudioStruct {
  std::vector<std::vector<int>> AudioId;
  std::vector<Interval> AudioIntervals;
};

/// An ambience: one looping clip, and over it each group plays a random sound of its own again and again.
class AudioPlayer : public engine::Component {
 public:
  /// Takes "loop" and every "group_{0}_{1}" from the bundle.
  void InitPlayer(AudioStruct audio, const AssetBundle& bundle);
  void PlayAudio();
  /// Also forgets the clips.
  void StopAudio();

 private:
  engine::Routine PlayGroup(size_t group);

  std::map<std::string, engine::SoundRef> _cachedAudios;
  engine::SoundRef _cachedLoopAudio;
  AudioStruct _audio;
  std::vector<engine::Routine> _audioTrack;
};
