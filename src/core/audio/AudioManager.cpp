/*
 * Adds a clip cache, background music, fading and ad handling to the playback of the base class.
 * Names passed to the base's play methods come back here through GetAudioClip, which serves them
 * from the cache or loads them. The level's music has its own source in BgmSource, which the base
 * does not track, so the music switch and the pausing are passed on to it separately.
 */
#include "core/audio/AudioManager.h"

#include "ads/AdManager.h"
#include "core/Managers.h"
#include "core/audio/AudioEffects.h"
#include "core/audio/AudioPlayer.h"
#include "core/audio/BgmSource.h"
#include "core/scenes/ZezozUdozuDivovar.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Fields.h"
#include "level/GameController.h"
#include "platform/services/Haptics.h"

using namespace engine;

ENGINE_COMPONENT(AudioManager);

namespace {

const std::string AUDIO_FOLDER = "Base/Audio/";
constexpr float FADE_SECONDS = 1;

}  // namespace

void AudioManager::Bind(Fields& fields) {
  fields("AudioPlayer", _audioPlayer);
  fields("BgIndex", _bgIndex);
}

// Managers::Ads must exist by now. The status becomes Started without waiting for the preload,
// since GetAudioClip can load a clip that has not arrived yet.
void AudioManager::Startup() {
  platform::Vibrator().Init();
  Preload();
  Managers::Ads->OnEventHandler_AdShownCallBack.Add(this, &AudioManager::PauseAllAudio);
  Managers::Ads->OnEventHandler_AdClosedCallBack.Add(this, &AudioManager::UnPauseAllAudio);
  _status = ManagerStatus::Started;
}

void AudioManager::Preload() {
  for (const char* name : AudioEffects::All()) {
    // The captured name points to a string constant, so it is still valid when the load completes
    // after the loop has ended.
    Assets::Load<Sound>(AUDIO_FOLDER + name).OnCompleted(this, [this, name](const SoundRef& clip) {
      if (clip) _cachedClips[name] = clip;
    });
  }
}

// A failed load is returned as null and not cached, so the next request tries again.
SoundRef AudioManager::GetAudioClip(const std::string& audioName) {
  if (const auto cached = _cachedClips.find(audioName); cached != _cachedClips.end()) return cached->second;
  SoundRef clip = Sound::Load(AUDIO_FOLDER + audioName);
  if (clip) _cachedClips[audioName] = clip;
  return clip;
}

// The new setting must already be stored, because both players read it from the user data before
// they start.
void AudioManager::IsMusicOn(bool isOn) {
  BaseAudioManager::IsMusicOn(isOn);
  if (BgmSource::Current) isOn ? BgmSource::Current->Play() : BgmSource::Current->Stop();
}

// The base's StopAllAudio ends in this override, so turning sound off silences the level's special
// sounds too.
void AudioManager::StopAudio() {
  BaseAudioManager::StopAudio();
  if (ZezozUdozuDivovar::CurSceneType == SceneType::Game && GameController::Current) {
    GameController::Current->StopSpecialAudios();
  }
}

void AudioManager::PauseAllAudio() {
  BaseAudioManager::PauseAllAudio();
  if (BgmSource::Current) BgmSource::Current->Pause();
}

void AudioManager::UnPauseAllAudio() {
  BaseAudioManager::UnPauseAllAudio();
  if (BgmSource::Current) BgmSource::Current->UnPause();
}

// With _bgIndex 0 this loops "bg_0.ogg" on the main source, replacing the clip there.
void AudioManager::PlayBackGroundMusic() { PlayMusic(fmt::format("bg_{0}.ogg", _bgIndex), true); }

Routine AudioManager::FadeOutLoopAudio(ObjectRef targetObject, std::function<void()> callBack) {
  const Handle<AudioSource> source = targetObject ? targetObject->GetOrAdd<AudioSource>() : _audioSource;
  const float startVolume = source->Volume;
  for (float elapsed = 0; elapsed < FADE_SECONDS;) {
    co_await NextFrame();
    // The source may be destroyed during the wait. The fade then ends without calling callBack.
    if (!source) co_return;
    elapsed += Time::Delta;
    // From a start volume of 0.8, 0.25 seconds in gives 0.8 * 0.75 = 0.6. The clamp keeps a long
    // last frame from making the volume negative.
    source->Volume = startVolume * (1 - Clamp01(elapsed / FADE_SECONDS));
  }
  StopMusic();
  if (callBack) callBack();
}

void AudioManager::StopBuildAudio() {
  if (_audioPlayer) _audioPlayer->StopAudio();
}
