/*
 * Registers an object's source with the audio manager for as long as the component lives.
 */
#include "core/audio/NewAudio.h"

#include "core/Managers.h"
#include "core/audio/AudioManager.h"

ENGINE_COMPONENT(NewAudio);

void NewAudio::OnCreate() {
  _audioSource = Object()->GetOrAdd<engine::AudioSource>();
  Managers::Audio->AddGameObjAudio(Object(), _audioSource);
}

void NewAudio::OnDestroy() {
  // The manager may already be gone at shutdown.
  if (Managers::Audio) Managers::Audio->RemoveGameObjAudio(Object());
}
