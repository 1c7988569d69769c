#include "core/audio/BgmSource.h"

#include "backend/data/UserDataManager.h"
#include "core/Managers.h"
#include "core/scenes/ZezozUdozuDivovar.h"
#include "engine/scene/Fields.h"

using namespace engine;

ENGINE_COMPONENT(BgmSource);

void BgmSource::Bind(Fields& fields) { fields("GameBgm", GameBgm); }

void BgmSource::OnCreate() {
  if (Current) return Object()->Destroy();
  Current = this;
  _audioSource = Object()->GetOrAdd<AudioSource>();
  Object()->Persist();
}

void BgmSource::Play() {
  if (ZezozUdozuDivovar::CurSceneType == SceneType::Home || !Managers::UserData->IsMusicOn()) return;
  if (!_audioSource || _audioSource->IsPlaying()) return;
  _audioSource->Loop = true;
  _audioSource->Clip = GameBgm;
  _audioSource->Play();
}

void BgmSource::Stop() {
  // Also while paused by an ad, or the ad's end would bring the music back in the home scene.
  if (_audioSource) _audioSource->Stop();
}

void BgmSource::Pause() {
  if (_audioSource) _audioSource->Pause();
}

void BgmSource::UnPause() {
  if (_audioSource) _audioSource->UnPause();
}
