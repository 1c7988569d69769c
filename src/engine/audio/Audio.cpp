#include "engine/audio/Audio.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

namespace engine {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int CHANNELS = 32;

bool isOpen = false;
int lastVoice = 0;
/// The voice that each of the mixer's channels was given last.
std::array<int, CHANNELS> voices{};
/// The sounds whose samples are in memory. A loaded sound lives as long as the program.
std::vector<const Sound*> decoded;

/// Runs `act` on the voice's channel, unless another sound has taken that since.
template <class F>
void OnChannelOf(int voice, F act) {
  const auto found = std::ranges::find(voices, voice);
  if (voice != 0 && found != voices.end()) act(static_cast<int>(found - voices.begin()));
}

int MixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME); }

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// ALSA prints a screenful about its configuration when there is no sound card. SDL reports the same in one line.
void SilenceAlsa() {
  using SetHandler = int (*)(decltype(&IgnoreAlsaError));
  // Looked up at run time, since SDL works without the library. It stays loaded, or it would forget the handler.
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
  if (void* setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr) {
    reinterpret_cast<SetHandler>(setHandler)(IgnoreAlsaError);
  }
}

}  // namespace

void Audio::Open() {
  SilenceAlsa();
  // Every sound is mono, and holding them so halves their memory; SDL spreads the mix over the speakers.
  isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 1, BUFFER_SAMPLES, nullptr, 0) == 0;
  if (!isOpen) return Log::Info("No sound device, playing in silence: {}", SDL_GetError());
  Mix_AllocateChannels(CHANNELS);
}

void Audio::Close() {
  if (!std::exchange(isOpen, false)) return;
  Mix_HaltChannel(-1);
  for (const Sound* sound : std::exchange(decoded, {})) Mix_FreeChunk(std::exchange(sound->_samples, nullptr));
  voices.fill(0);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::SetMuted(bool muted) {
  if (isOpen) Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME);
}

Audio::Voice Audio::Start(const Sound& sound, bool loop, float volume) {
  OnPlayed(sound);
  if (!isOpen) return 0;
  if (!sound._samples) {
    sound._samples = Mix_LoadWAV(sound._file.c_str());
    if (!sound._samples) {
      Log::Error("Cannot read the sound \"{}\": {}", sound.Key, Mix_GetError());
      return 0;
    }
    decoded.push_back(&sound);
  }
  const int channel = Mix_GroupAvailable(-1);
  if (channel < 0) return 0;
  Mix_Volume(channel, MixerVolume(volume));
  Mix_PlayChannel(channel, sound._samples, loop ? -1 : 0);
  return voices[channel] = ++lastVoice;
}

void Audio::SetVolume(Voice voice, float volume) {
  OnChannelOf(voice, [volume](int channel) { Mix_Volume(channel, MixerVolume(volume)); });
}

void Audio::SetPaused(Voice voice, bool paused) { OnChannelOf(voice, paused ? Mix_Pause : Mix_Resume); }

void Audio::Stop(Voice voice) { OnChannelOf(voice, Mix_HaltChannel); }

}  // namespace engine
