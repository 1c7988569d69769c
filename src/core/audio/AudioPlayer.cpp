/*
 * Plays an ambience in three steps: InitPlayer fills the clips, PlayAudio starts the loop and one
 * endless routine for each group, and StopAudio ends both and empties everything. Playing again
 * after a stop therefore needs a new InitPlayer.
 */
#include "core/audio/AudioPlayer.h"

#include "core/Managers.h"
#include "core/assets/AssetBundle.h"
#include "core/audio/AudioManager.h"
#include "core/utils/ListExtension.h"
#include "engine/base/Log.h"
#include "platform/RandomSource.h"

using namespace engine;

ENGINE_COMPONENT(AudioPlayer);

namespace {

std::string ClipName(size_t group, size_t index) { return fmt::format("group_{0}_{1}", group, index); }

}  // namespace

void AudioPlayer::InitPlayer(AudioStruct audio, const AssetBundle& bundle) {
  _audio = std::move(audio);
  _cachedLoopAudio = bundle.LoadAsset<Sound>("loop");
  for (size_t group = 0; group < _audio.AudioId.size(); ++group) {
    // Only the sizes of AudioId count, not the numbers in it. Groups of two and one entries load
    // group_0_0, group_0_1 and group_1_0.
    for (size_t index = 0; index < _audio.AudioId[group].size(); ++index) {
      const std::string name = ClipName(group, index);
      _cachedAudios.try_emplace(name, bundle.LoadAsset<Sound>(name));
    }
  }
}

void AudioPlayer::PlayAudio() {
  Managers::Audio->PlayAudio(_cachedLoopAudio, true);
  for (size_t group = 0; group < _audio.AudioId.size(); ++group) _audioTrack.push_back(PlayGroup(group));
}

void AudioPlayer::StopAudio() {
  Managers::Audio->StopAudio();
  // The tracks must end before _audio is emptied, as a resumed one would call at() on an empty
  // vector and throw.
  for (const Routine& track : _audioTrack) track.Stop();
  _audioTrack.clear();
  _cachedAudios.clear();
  _cachedLoopAudio = nullptr;
  _audio = {};
}

Routine AudioPlayer::PlayGroup(size_t group) {
  while (true) {
    // Stays 0 when the clip is missing, so the group soon picks again.
    float pause = 0;
    const size_t index = ListExtension::RandomIndex(_audio.AudioId.at(group).size());
    if (const SoundRef clip = _cachedAudios[ClipName(group, index)]) {
      const Interval interval = _audio.AudioIntervals.at(group);
      // The wait starts together with the sound, so the clip's length is added: an interval pick
      // of 3 seconds and a clip of 1.5 wait 4.5.
      pause = platform::Random().Range(interval.a, interval.b) + clip->Length;
      Managers::Audio->PlayOneShot(clip);
    }
    co_await Seconds(pause);
  }
}
