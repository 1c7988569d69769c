#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Handle.h"

/// A named group of built-in assets: those whose keys begin with "AssetBundles/", its name and "/".
/// The bundle exists when the content has the data file "AssetBundles/NAME.bundle".
class AssetBundle {
 public:
  static constexpr const char* FOLDER = "AssetBundles";

  /// Null when there is no such bundle.
  static std::shared_ptr<AssetBundle> Open(const std::string& name);
  explicit AssetBundle(std::string keyPrefix) : _keyPrefix(std::move(keyPrefix)) {}

  /// Null when the bundle has no `T` of that name.
  template <class T>
  std::shared_ptr<const T> LoadAsset(std::string_view name) const {
    return _isLoaded ? T::Load(KeyOf(name)) : nullptr;
  }
  std::optional<std::string> LoadBytes(std::string_view name) const;
  engine::ObjectRef Instantiate(std::string_view name, engine::ObjectRef parent) const;
  /// From now on it gives nothing. An asset that it gave lives for as long as somebody holds it.
  void Unload() { _isLoaded = false; }

 private:
  std::string KeyOf(std::string_view name) const { return _keyPrefix + std::string(name); }

  std::string _keyPrefix;
  bool _isLoaded = true;
};
