#pragma once

#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace engine {

/// A built sound. Its samples are read when it first reaches a sound device, so a silent game never holds them.
class Sound {
 public:
  /// Null for an unknown key.
  static std::shared_ptr<const Sound> Load(std::string_view key);

  Sound(std::string key, std::string file, float length);
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  const std::string Key;
  /// In seconds.
  const float Length;

 private:
  friend class Audio;

  std::string _file;
  mutable Mix_Chunk* _samples = nullptr;
};

using SoundRef = std::shared_ptr<const Sound>;

}  // namespace engine
