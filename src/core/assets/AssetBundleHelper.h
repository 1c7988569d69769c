#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <msgpack.hpp>

#include "core/assets/AssetBundle.h"
#include "engine/tasks/Task.h"

/// Keeps the built-in bundles that have been opened, by name.
class AssetBundleHelper {
 public:
  static constexpr const char* ASSET_BUNDLE_FOLDER = AssetBundle::FOLDER;

  /// Null for a missing bundle, which is tried again the next time.
  static std::shared_ptr<AssetBundle> Load(const std::string& bundleName);
  static std::shared_ptr<AssetBundle> LoadWithoutCache(const std::string& bundleName);
  static engine::Task<> LoadAsync(std::string bundleName);
  /// One after the other.
  static engine::Task<> LoadAsync(std::vector<std::string> bundleNames);
  /// False when it is not in the cache. Assets are shared, so one still in use stays whatever the flag says.
  static bool Unload(const std::string& bundleName, bool unloadAllLoadedObjects);
  /// Forgets every bundle without unloading any.
  static void Clean() { _bundleCache.clear(); }

  static std::optional<std::string> LoadMsgPackFromBundle(const std::string& bundleName, const std::string& assetName);

  /// Throws when the asset is missing or is no `T`.
  template <class T>
  static T LoadMsgPack(const std::string& bundleName, const std::string& assetName) {
    const std::string bytes = LoadMsgPackFromBundle(bundleName, assetName).value();
    return msgpack::unpack(bytes.data(), bytes.size())->as<T>();
  }

 private:
  static inline std::map<std::string, std::shared_ptr<AssetBundle>> _bundleCache;
};
