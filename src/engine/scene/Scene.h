#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"

namespace engine {

/// The tree of all objects: those of the loaded scene and those that persist.
class Scene {
 public:
  /// On a later frame destroys every object that does not persist, then instantiates the template `key`. When there is
  /// no such template the task fails and the old scene stays.
  static Task<> Load(std::string key);
  static bool IsLoading();
  /// The top object of the loaded scene's template, whose name is the scene's.
  static ObjectRef Current();

  static std::span<const std::unique_ptr<SceneObject>> Roots() { return RootList(); }
  /// The first active object, anywhere, whose path ends in `path`.
  static ObjectRef Find(std::string_view path);
  /// Every `T` on an active object.
  template <class T>
  static std::vector<Handle<T>> FindAll() {
    std::vector<Handle<T>> found;
    for (const auto& root : Roots()) {
      if (root->IsActive()) root->Collect(found, false);
    }
    return found;
  }
  template <class T>
  static Handle<T> FindFirst() {
    const auto found = FindAll<T>();
    return found.empty() ? nullptr : found.front();
  }
  static int ObjectCount();

 private:
  friend class Component;
  friend class Engine;
  friend class SceneObject;
  friend class Templates;

  static SceneObject::List& RootList();
  static void QueueStart(Handle<Component> component);
  static void QueueRemoval(Handle<Component> component);
  static void QueueDestruction(ObjectRef object);

  static void RunStarts();
  static void RunUpdates();
  static void RunLateUpdates();
  static void RunDestructions();
  static void DestroyAll(bool persistentToo);

  static void Retire(Component& component);
  static void Demolish(SceneObject& object);
};

}  // namespace engine
