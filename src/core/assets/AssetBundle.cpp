/*
 * Turns a bundle's name into a key prefix and reads assets through it.
 */
#include "core/assets/AssetBundle.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Templates.h"

using namespace engine;

std::shared_ptr<AssetBundle> AssetBundle::Open(const std::string& name) {
  // For "a" the file checked is "AssetBundles/a.bundle" and the prefix is "AssetBundles/a/". The
  // file's bytes are not kept.
  const std::string key = std::string(FOLDER) + "/" + name;
  return Assets::ReadFile(key + ".bundle") ? std::make_shared<AssetBundle>(key + "/") : nullptr;
}

std::optional<std::string> AssetBundle::LoadBytes(std::string_view name) const {
  return _isLoaded ? Assets::ReadFile(KeyOf(name)) : std::nullopt;
}

ObjectRef AssetBundle::Instantiate(std::string_view name, ObjectRef parent) const {
  return _isLoaded ? Templates::Instantiate(KeyOf(name), parent) : nullptr;
}
