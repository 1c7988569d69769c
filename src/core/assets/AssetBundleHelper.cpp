/*
 * Opens bundles through a cache shared by the whole program, so callers that ask for the same name
 * get the same object.
 */
#include "core/assets/AssetBundleHelper.h"

#include "engine/base/Log.h"

using namespace engine;

std::shared_ptr<AssetBundle> AssetBundleHelper::Load(const std::string& bundleName) {
  if (const auto cached = _bundleCache.find(bundleName); cached != _bundleCache.end()) return cached->second;
  std::shared_ptr<AssetBundle> bundle = LoadWithoutCache(bundleName);
  // Only a bundle that opened is stored; a null entry would make `Unload` call through a null
  // pointer.
  if (bundle) _bundleCache[bundleName] = bundle;
  return bundle;
}

std::shared_ptr<AssetBundle> AssetBundleHelper::LoadWithoutCache(const std::string& bundleName) {
  return AssetBundle::Open(bundleName);
}

Task<> AssetBundleHelper::LoadAsync(std::string bundleName) {
  // Just the start is put off by a frame; the load itself then runs in one go.
  co_await NextFrame();
  if (!Load(bundleName)) Log::Error("Failed to load AssetBundle!");
}

Task<> AssetBundleHelper::LoadAsync(std::vector<std::string> bundleNames) {
  for (const std::string& name : bundleNames) co_await LoadAsync(name);
}

bool AssetBundleHelper::Unload(const std::string& bundleName, bool /*unloadAllLoadedObjects*/) {
  const auto entry = _bundleCache.extract(bundleName);
  // Whoever still holds this bundle gets nothing more from it, while the next `Load` opens a new
  // one.
  if (entry) entry.mapped()->Unload();
  return !entry.empty();
}

std::optional<std::string> AssetBundleHelper::LoadMsgPackFromBundle(const std::string& bundleName,
                                                                    const std::string& assetName) {
  // A missing asset gives an empty result without a log entry, unlike a missing bundle.
  if (const std::shared_ptr<AssetBundle> bundle = Load(bundleName)) return bundle->LoadBytes(assetName);
  Log::Error("Failed to load AssetBundle : {}", bundleName);
  return std::nullopt;
}
