#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "core/extensions/AnyObject.h"
#include "core/utils/Utils.h"
#include "engine/assets/Assets.h"

/// Loads and instantiates by key. What is loaded belongs to a scene object and is released with it.
///
///     const auto panel = co_await AddressableUtils::Open<FailPanel>(ResourceUtils::FAIL_PANEL);
class AddressableUtils {
 public:
  template <class T>
  using AssetLoad = engine::Load<std::shared_ptr<const T>>;

  /// Await the load, wait for it, give it a callback, or ignore it.
  static engine::Load<engine::ObjectRef> AsyncLoadAsSceneObject(std::string key, engine::ObjectRef parent = {});

  /// Instantiates a template, by default under the current UI canvas, and gives its `T`.
  template <class T>
  static engine::Task<engine::Handle<T>> Open(std::string key, engine::ObjectRef parent = Utils::GetCurrentUiCanvas()) {
    const engine::ObjectRef instance = co_await AsyncLoadAsSceneObject(key, parent);
    co_return instance->Get<T>();
  }

  /// The same at once. Absent when the template is missing.
  template <class T>
  static engine::Handle<T> OpenNow(std::string key, engine::ObjectRef parent = Utils::GetCurrentUiCanvas()) {
    const engine::ObjectRef instance = AsyncLoadAsSceneObject(std::move(key), parent).WaitForCompletion();
    return instance ? instance->Get<T>() : nullptr;
  }

  /// Loads an asset, such as an `engine::Sprite`, for as long as `owner` exists.
  template <class T>
  static AssetLoad<T> AsyncLoadAs(AnyObject owner, const std::string& key) {
    AssetLoad<T> load = engine::Assets::Load<T>(key);
    Record(owner.Object, key, load);
    return load;
  }

  /// The callback is left out when the load fails or the owner is gone.
  template <class T>
  static AssetLoad<T> AsyncLoadAs(AnyObject owner, const std::string& key,
                                  std::function<void(std::shared_ptr<const T>)> callback) {
    return AsyncLoadAs<T>(owner, key).OnCompleted(owner.Object, [callback](std::shared_ptr<const T> asset) {
      if (asset) callback(std::move(asset));
    });
  }

  /// The caller releases these two.
  template <class T>
  static AssetLoad<T> AsyncLoadDontReleaseAs(std::string key) {
    return engine::Assets::Load<T>(std::move(key));
  }
  static engine::Load<engine::ObjectRef> AsyncLoadDontReleaseSceneObject(std::string key,
                                                                         engine::ObjectRef parent = {});

 private:
  static void Record(engine::ObjectRef owner, const std::string& key, const engine::AnyLoad& load);
};
