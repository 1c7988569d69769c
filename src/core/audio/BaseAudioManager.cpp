/*
 * Routes each play request through the same steps: check the player's switch, turn a name into a
 * clip, find the source, then play. Requests without a target share one main source, so a looping
 * sound and the manager's music replace each other there. Sources of other objects are kept in a
 * list, which lets stopping, pausing and resuming reach them all. OnCreate must run first, as most
 * methods use the main source unchecked.
 */
#include "core/audio/BaseAudioManager.h"

#include "backend/data/UserDataManager.h"
#include "core/Managers.h"
#include "core/audio/NewAudio.h"

using namespace engine;

namespace {

bool WantsSound() { return Managers::UserData->IsSoundOn(); }
bool WantsMusic() { return Managers::UserData->IsMusicOn(); }

// Does not stop the source itself; StopAndUnload does that first.
void Unload(AudioSource& source) {
  source.Loop = false;
  source.Clip = nullptr;
}

void StopAndUnload(AudioSource& source) {
  source.Stop();
  Unload(source);
}

}  // namespace

void BaseAudioManager::OnCreate() { _audioSource = Object()->GetOrAdd<AudioSource>(); }

// Turning sound on restarts nothing. Later requests simply pass the check again.
void BaseAudioManager::IsSoundOn(bool isOn) {
  if (!isOn) StopAllAudio();
}

void BaseAudioManager::IsMusicOn(bool isOn) { isOn ? PlayMusic() : StopMusic(); }

void BaseAudioManager::PlayOneShot(const std::string& audioName, ObjectRef targetObj) {
  // Checked before the lookup, so no clip is loaded while sound is off.
  if (!WantsSound()) return;
  if (const SoundRef clip = PrepareClip(audioName)) PlayOneShot(clip, targetObj);
}

void BaseAudioManager::PlayOneShot(const SoundRef& clip, ObjectRef targetObj) {
  // Checked again because AudioPlayer, for one, calls this overload directly with a clip.
  if (clip && WantsSound()) SourceOf(targetObj)->PlayOneShot(clip);
}

void BaseAudioManager::PlayAudio(const std::string& audioName, bool isLoop, ObjectRef targetObj) {
  if (!WantsSound()) return;
  if (const SoundRef clip = PrepareClip(audioName)) PlayAudio(clip, isLoop, targetObj);
}

void BaseAudioManager::PlayAudio(const SoundRef& clip, bool isLoop, ObjectRef targetObj) {
  if (WantsSound()) StartClip(clip, isLoop, targetObj);
}

void BaseAudioManager::PlayAudio() {
  if (WantsSound()) _audioSource->Play();
}

void BaseAudioManager::StopAudio() { StopAndUnload(*_audioSource); }

void BaseAudioManager::StopLoopAudio() { Unload(*_audioSource); }

void BaseAudioManager::StopAudio(ObjectRef targetObj) { StopAndUnload(*targetObj->GetOrAdd<AudioSource>()); }

// Registered sources keep their clips, while the main one is also unloaded. The call to StopAudio
// is virtual, so a subclass can stop more.
void BaseAudioManager::StopAllAudio() {
  ForEachRegistered(&AudioSource::Stop);
  StopAudio();
}

void BaseAudioManager::PauseAllAudio() {
  ForEachRegistered(&AudioSource::Pause);
  _audioSource->Pause();
}

void BaseAudioManager::UnPauseAllAudio() {
  ForEachRegistered(&AudioSource::UnPause);
  _audioSource->UnPause();
}

void BaseAudioManager::StopMusic() {
  // The one stop that tolerates a main source that is not there.
  if (_audioSource) StopAndUnload(*_audioSource);
}

void BaseAudioManager::PlayMusic(const std::string& audioName, bool isLoop, ObjectRef targetObj) {
  if (!WantsMusic()) return;
  if (const SoundRef clip = PrepareClip(audioName)) PlayMusic(clip, isLoop, targetObj);
}

void BaseAudioManager::PlayMusic(const SoundRef& clip, bool isLoop, ObjectRef targetObj) {
  if (WantsMusic()) StartClip(clip, isLoop, targetObj);
}

bool BaseAudioManager::IsPlaying(ObjectRef targetObj) {
  // Asking about an object without a NewAudio adds one to it.
  return (targetObj ? targetObj->GetOrAdd<NewAudio>()->AudioSource() : _audioSource)->IsPlaying();
}

void BaseAudioManager::AddGameObjAudio(ObjectRef obj, Handle<AudioSource> audio) {
  // FindRegistered skips entries whose source is gone, so such an object can be registered again
  // with a new source.
  if (!FindRegistered(obj)) _gameObjAudios.emplace_back(obj, audio);
}

void BaseAudioManager::RemoveGameObjAudio(ObjectRef obj) {
  // Removes every entry of the object, including one left from a dead source.
  std::erase_if(_gameObjAudios, [obj](const auto& entry) { return entry.first == obj; });
}

Handle<AudioSource> BaseAudioManager::FindRegistered(ObjectRef obj) const {
  for (const auto& [owner, source] : _gameObjAudios) {
    if (owner == obj && source) return source;
  }
  return nullptr;
}

// No target means the main source. An unregistered target gets a NewAudio, which registers its
// source on creation, so later calls find it in the list.
Handle<AudioSource> BaseAudioManager::SourceOf(ObjectRef targetObj) {
  if (!targetObj) return _audioSource;
  const Handle<AudioSource> registered = FindRegistered(targetObj);
  return registered ? registered : targetObj->GetOrAdd<NewAudio>()->AudioSource();
}

SoundRef BaseAudioManager::PrepareClip(const std::string& audioName) {
  _audioSource->Volume = 1;
  return GetAudioClip(audioName);
}

void BaseAudioManager::StartClip(const SoundRef& clip, bool isLoop, ObjectRef targetObj) {
  const Handle<AudioSource> source = SourceOf(targetObj);
  source->Clip = clip;
  source->Loop = isLoop;
  source->Play();
}

// Takes a member function of AudioSource, such as Pause, and calls it on each source that still
// exists.
void BaseAudioManager::ForEachRegistered(void (AudioSource::*action)()) {
  for (const auto& [owner, source] : _gameObjAudios) {
    if (source) ((*source).*action)();
  }
}
