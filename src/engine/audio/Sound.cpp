/*
 * Finds sounds by key, works out their length without decoding them, and shares one object per
 * key.
 */
#include "engine/audio/Sound.h"

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/assets/Assets.h"

namespace engine {
namespace {

/// The length of a plain WAV file as the content builder writes them, from its header and size.
float WavSeconds(const std::string& file) {
  // At 88200 bytes per second, a file of 176444 bytes gives (176444 - 44) / 88200 = 2 seconds.
  constexpr int BYTE_RATE_OFFSET = 28, HEADER_SIZE = 44;
  uint32_t bytesPerSecond = 0;
  std::ifstream(file, std::ios::binary).seekg(BYTE_RATE_OFFSET).read(reinterpret_cast<char*>(&bytesPerSecond), 4);
  // A file that cannot be opened leaves the rate at 0, which must not become a divisor.
  if (bytesPerSecond == 0) return 0;
  return (static_cast<float>(std::filesystem::file_size(file)) - HEADER_SIZE) / static_cast<float>(bytesPerSecond);
}

}  // namespace

Sound::Sound(std::string key, std::string file, float length)
    : Key(std::move(key)), Length(length), _file(std::move(file)) {}

SoundRef Sound::Load(std::string_view key) {
  // These references keep loaded sounds alive, which the raw pointers held by Audio depend on.
  static std::map<std::string, SoundRef, std::less<>> known;
  if (const auto found = known.find(key); found != known.end()) return found->second;
  const std::optional<std::string> file = Assets::Locate(fmt::format("sounds/{}.wav", key));
  // A miss is not stored, so the next call for that key searches again.
  if (!file) return nullptr;
  return known[std::string(key)] = std::make_shared<Sound>(std::string(key), *file, WavSeconds(*file));
}

}  // namespace engine
