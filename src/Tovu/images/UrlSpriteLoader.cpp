/*
 * Looks for a picture in the order of cost: memory, built-in bundle, cached file, download. A
 * download goes straight into the cache folder and is then read back by LoadFile, so both ways
 * share the same decoding and the same cleanup. Sprites found by any of the later steps end up in
 * the memory cache, which the single instance holds for the whole run.
 */
#include "Tovu/images/UrlSpriteLoader.h"

#include "Tovu/images/FileCache.h"
#include "core/assets/AssetBundleHelper.h"
#include "core/utils/TextUtils.h"
#include "engine/render/Texture.h"
#include "platform/HttpClient.h"

using namespace engine;

namespace Brisko {

UrlSpriteLoader& UrlSpriteLoader::Instance() {
  // Never destroyed: its textures must not outlive the graphics context in a static destructor.
  static auto* instance = new UrlSpriteLoader;
  return *instance;
}

void UrlSpriteLoader::SetBuiltinAssetBundle(std::string bundleName, std::string path) {
  _builtinAB = std::move(bundleName);
  _builtinCacheDir = std::move(path);
}

Task<SpriteRef> UrlSpriteLoader::LoadUrl(std::string url) {
  if (!url.starts_with(HttpsPrefix) && !url.starts_with("http://")) co_return nullptr;
  if (_spriteCache.ContainsKey(url)) co_return _spriteCache.Get(url);

  // An address contains slashes, while its hash is a plain file name of fixed length.
  const std::string fileName = TextUtils::Md5(url);
  SpriteRef sprite = LoadBuiltin(url);
  if (!sprite) sprite = co_await LoadFile(fileName);
  if (!sprite) {
    const std::filesystem::path file = FileCache::Image().GetCacheDirectory() / fileName;
    const bool downloaded = co_await DownloadImage(url, file);
    if (downloaded) sprite = co_await LoadFile(fileName);
  }
  co_return CacheSprite(url, sprite);
}

SpriteRef UrlSpriteLoader::CacheSprite(const std::string& url, SpriteRef sprite) {
  // Two loads of one address can overlap while they wait. The later one finds the first sprite
  // here and returns it, so both callers share it.
  if (_spriteCache.ContainsKey(url)) return _spriteCache.Get(url);
  // A failure is not stored, so the next call tries again.
  if (sprite) _spriteCache.Put(url, sprite);
  return sprite;
}

std::string UrlSpriteLoader::GetBuiltinFile(std::string_view url) const {
  // An http address has no built-in file, and LoadBuiltin then returns null.
  return url.starts_with(HttpsPrefix) ? _builtinCacheDir + std::string(url.substr(HttpsPrefix.size())) : "";
}

SpriteRef UrlSpriteLoader::LoadBuiltin(std::string_view url) const {
  const std::string file = GetBuiltinFile(url);
  if (file.empty() || _builtinAB.empty()) return nullptr;
  const auto bundle = AssetBundleHelper::Load(_builtinAB);
  return bundle ? bundle->LoadAsset<Sprite>(file) : nullptr;
}

Task<SpriteRef> UrlSpriteLoader::LoadFile(std::string fileName) {
  const FileCache cache = FileCache::Image();
  if (!cache.FileExists(fileName)) co_return nullptr;
  const std::optional<std::string> bytes = co_await cache.LoadFileAsync(fileName);
  SpriteRef sprite = bytes ? CreateSprite(*bytes) : nullptr;
  // A file that cannot be read or decoded is deleted, or it would be found again on later loads.
  // The null result sends LoadUrl on to the download.
  if (!sprite) cache.DeleteFile(fileName);
  co_return sprite;
}

// No coroutine, so the references are used just during the call; the callback captures nothing but
// the promise.
Task<bool> UrlSpriteLoader::DownloadImage(const std::string& url, const std::filesystem::path& filePath) {
  const Promise<bool> done;
  platform::Http().Send({.Url = url, .MaxBytes = MAX_DOWNLOAD_BYTES, .FollowRedirects = true, .DownloadTo = filePath},
                        [done](const platform::HttpResponse& response) { done.Resolve(response.IsSuccess()); });
  return done.GetTask();
}

SpriteRef UrlSpriteLoader::CreateSprite(std::string_view data) {
  std::optional<Bitmap> picture = Bitmap::Decode(data, MAX_PICTURE_SIDE);
  return picture ? Sprite::FromTexture(Texture::FromBitmap(std::move(*picture))) : nullptr;
}

}  // namespace Brisko
