/*
 * Tracks what one component has sounding as a list of playings, each with its device voice and its
 * own countdown. Play and PlayOneShot add entries through Start, OnUpdate counts them down by real
 * frame time and drops those that reach zero. The countdown never asks the device, so a voice of 0
 * ends on time too.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "engine/scene/Fields.h"

namespace engine {

ENGINE_COMPONENT(AudioSource);

void AudioSource::Bind(Fields& fields) {
  fields("Clip", Clip);
  fields("Loop", Loop);
  fields("Volume", Volume);
}

void AudioSource::Play() {
  for (const Playing& playing : _playing) {
    if (playing.IsClip) Audio::Stop(playing.Voice);
  }
  std::erase_if(_playing, [](const Playing& playing) { return playing.IsClip; });
  Start(Clip, true);
}

void AudioSource::PlayOneShot(const SoundRef& sound) { Start(sound, false); }

void AudioSource::Start(const SoundRef& sound, bool isClip) {
  // A null sound or a component that is not running adds nothing, so Source is non-null in the
  // whole list.
  if (!sound || !IsRunning()) return;
  _playing.push_back({sound, Audio::Start(*sound, isClip && Loop, Volume), sound->Length, isClip});
}

void AudioSource::Stop() {
  for (const Playing& playing : std::exchange(_playing, {})) Audio::Stop(playing.Voice);
}

void AudioSource::SetPaused(bool paused) {
  for (Playing& playing : _playing) {
    playing.IsPaused = paused;
    Audio::SetPaused(playing.Voice, paused);
  }
}

// An empty list satisfies all_of, so the result is then false.
bool AudioSource::IsPlaying() const { return !std::ranges::all_of(_playing, &Playing::IsPaused); }

void AudioSource::OnUpdate() {
  for (Playing& playing : _playing) {
    Audio::SetVolume(playing.Voice, Volume);
    if (!playing.IsPaused) playing.SecondsLeft -= Time::RealDelta;
    // A one-shot runs out by itself; the device goes on looping a clip until it is told.
    if (!playing.IsClip) continue;
    // A Clip set to null also differs from Source and is caught here, which lets the next branch
    // dereference Clip.
    if (playing.Source != Clip) {
      playing.SecondsLeft = 0;
    } else if (Loop && playing.SecondsLeft <= 0) {
      playing.SecondsLeft = Clip->Length;
    }
    if (playing.SecondsLeft <= 0) Audio::Stop(playing.Voice);
  }
  std::erase_if(_playing, [](const Playing& playing) { return playing.SecondsLeft <= 0; });
}

}  // namespace engine
