#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Load.h"

namespace engine {

/// The built content, by key. No key reaches a file outside the content folder; one that tries is missing.
class Assets {
 public:
  template <class T>
  using Ref = std::shared_ptr<const T>;

  /// The content folder: ../share/zandorell from the program, unless set.
  static const std::string& Root();
  static void SetRoot(std::string folder);

  /// Makes an object from a template, in its parent's space or at the top of the scene.
  static engine::Load<ObjectRef> Instantiate(std::string key, ObjectRef parent = {});

  /// Loads any `T` that has a `static std::shared_ptr<const T> Load(std::string_view key)`, which gives null for an
  /// unknown key. That is logged here.
  template <class T>
  static engine::Load<Ref<T>> Load(std::string key) {
    return Request<Ref<T>>(std::move(key), Lifetime::Forever(), [](const std::string& name) {
      Ref<T> asset = T::Load(name);
      if (!asset) Log::Error("No {} \"{}\"", ClassName(typeid(T)), name);
      return asset;
    });
  }

  /// The bytes of a data file such as "ConfigJson/UnlockConfig", at once.
  static std::optional<std::string> ReadFile(std::string_view key);
  /// The bytes of any file, by its path within the content folder.
  static std::optional<std::string> ReadBuilt(std::string_view path);
  /// The full path of a file within the content folder, when there is one.
  static std::optional<std::string> Locate(std::string_view path);

 private:
  friend class Engine;

  template <class R>
  static engine::Load<R> Request(std::string key, Lifetime destination, std::function<R(const std::string&)> make) {
    auto state = std::make_shared<typename engine::Load<R>::State>();
    state->Key = std::move(key);
    state->Destination = destination;
    state->Make = std::move(make);
    engine::Load<R> load;
    load._state = std::move(state);
    Enqueue(load);
    return load;
  }

  static void Enqueue(AnyLoad load);
  static void CompleteLoads();
  static void DropLoads();
};

}  // namespace engine
