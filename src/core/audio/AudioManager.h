#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/IGameManager.h"
#include "core/audio/BaseAudioManager.h"
#include "engine/tasks/Task.h"

class AudioPlayer;

/// The game's audio: keeps the clips of "Base/Audio/", and holds everything while a full-screen ad shows.
class AudioManager : public BaseAudioManager, public IGameManager {
 public:
  using BaseAudioManager::PlayMusic;
  using BaseAudioManager::StopAudio;

  void Startup() override;

  SoundRef GetAudioClip(const std::string& audioName) override;
  void IsMusicOn(bool isOn) override;
  void StopAudio() override;
  void PauseAllAudio() override;
  void UnPauseAllAudio() override;

  /// The manager's own music, "bg_{0}.ogg". The level's music is `BgmSource`.
  void PlayBackGroundMusic();
  void PlayMusic() override { PlayBackGroundMusic(); }
  void ChangeBackgroundMusic() { PlayBackGroundMusic(); }
  void PlayHomeMusic() {}
  /// Fades the main source, or the target's, to silence and then stops the music.
  engine::Routine FadeOutLoopAudio(ObjectRef targetObject, std::function<void()> callBack);
  void StopBuildAudio();

 private:
  void Bind(engine::Fields& fields) override;
  void Preload();

  std::map<std::string, SoundRef> _cachedClips;
  engine::Handle<AudioPlayer> _audioPlayer;
  int _bgIndex = 0;
};
