#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "Tovu/images/LRUCache.h"
#include "engine/render/Sprite.h"
#include "engine/tasks/Task.h"

namespace Brisko {

/// Turns a web address into a sprite: from memory, from the built-in bundle, from a cached file, or else by download.
/// The addresses come from other players, so their scheme and the size of what they answer are limited.
class UrlSpriteLoader {
 public:
  static constexpr std::string_view HttpsPrefix = "https://";
  static constexpr size_t MEMORY_CAPACITY = 50;
  static constexpr size_t MAX_DOWNLOAD_BYTES = size_t{8} << 20;
  static constexpr int MAX_PICTURE_SIDE = 4096;

  static UrlSpriteLoader& Instance();

  /// The bundle holds the picture of "https://host/a.png" at `path` + "host/a.png".
  void SetBuiltinAssetBundle(std::string bundleName, std::string path);
  /// Null when the picture cannot be had.
  engine::Task<engine::SpriteRef> LoadUrl(std::string url);

 private:
  static engine::Task<bool> DownloadImage(const std::string& url, const std::filesystem::path& filePath);
  static engine::Task<engine::SpriteRef> LoadFile(std::string fileName);
  static engine::SpriteRef CreateSprite(std::string_view data);

  /// The first sprite stored for an address wins.
  engine::SpriteRef CacheSprite(const std::string& url, engine::SpriteRef sprite);
  std::string GetBuiltinFile(std::string_view url) const;
  engine::SpriteRef LoadBuiltin(std::string_view url) const;

  std::string _builtinAB;
  std::string _builtinCacheDir;
  LRUCache<std::string, engine::SpriteRef> _spriteCache{MEMORY_CAPACITY};
};

}  // namespace Brisko
