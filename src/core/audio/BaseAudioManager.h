#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"

/// Plays sounds and music under the player's two switches, on its main source or on that of a target object.
class BaseAudioManager : public engine::Component {
 public:
  using ObjectRef = engine::ObjectRef;
  using SoundRef = engine::SoundRef;

  /// Null when there is no such sound.
  virtual SoundRef GetAudioClip(const std::string& audioName) = 0;
  /// Called when the setting changes.
  virtual void IsSoundOn(bool isOn);
  virtual void IsMusicOn(bool isOn);

  /// Overlaps whatever is playing.
  virtual void PlayOneShot(const std::string& audioName, ObjectRef targetObj = {});
  void PlayOneShot(const SoundRef& clip, ObjectRef targetObj = {});
  /// Replaces the source's clip.
  virtual void PlayAudio(const std::string& audioName, bool isLoop, ObjectRef targetObj = {});
  virtual void PlayAudio(const SoundRef& clip, bool isLoop, ObjectRef targetObj = {});
  /// Restarts the main source's clip.
  void PlayAudio();

  virtual void StopAudio();
  virtual void StopLoopAudio();
  virtual void StopAudio(ObjectRef targetObj);
  virtual void StopAllAudio();
  virtual void PauseAllAudio();
  virtual void UnPauseAllAudio();

  virtual void StopMusic();
  virtual void PlayMusic() {}
  virtual void PlayMusic(const std::string& audioName, bool isLoop, ObjectRef targetObj = {});
  virtual void PlayMusic(const SoundRef& clip, bool isLoop, ObjectRef targetObj = {});
  virtual bool IsPlaying(ObjectRef targetObj = {});

  /// An object keeps the source that it was first added with.
  void AddGameObjAudio(ObjectRef obj, engine::Handle<engine::AudioSource> audio);
  void RemoveGameObjAudio(ObjectRef obj);

 protected:
  void OnCreate() override;

  engine::Handle<engine::AudioSource> _audioSource;

 private:
  engine::Handle<engine::AudioSource> FindRegistered(ObjectRef obj) const;
  engine::Handle<engine::AudioSource> SourceOf(ObjectRef targetObj);
  /// Also brings the main source back to full volume, which a fade may have taken away.
  SoundRef PrepareClip(const std::string& audioName);
  void StartClip(const SoundRef& clip, bool isLoop, ObjectRef targetObj);
  void ForEachRegistered(void (engine::AudioSource::*action)());

  std::vector<std::pair<ObjectRef, engine::Handle<engine::AudioSource>>> _gameObjAudios;
};
