/*
 * Loads scenes, finds objects and runs the components' starts, updates and removals. Components
 * and objects wait in file-wide queues of handles, so an entry whose target is gone can be
 * skipped. `RunStarts` moves a component from the start queue to both update lists, and the update
 * passes drop it again when it is gone or has no use for them. Removal and destruction are queued
 * as well and carried out in `RunDestructions`, where `Retire` ends a component and `Demolish` a
 * whole branch.
 */
#include "engine/scene/Scene.h"

#include <stdexcept>
#include <utility>

#include "engine/base/ScopeGuard.h"
#include "engine/scene/Templates.h"

namespace engine {
namespace {

ObjectRef current;
int loadsUnderWay = 0;
std::vector<Handle<Component>> toStart;
std::vector<Handle<Component>> toUpdate;
std::vector<Handle<Component>> toLateUpdate;
std::vector<Handle<Component>> toRemove;
std::vector<ObjectRef> toDestroy;

/// Empties a queue in order, with what is added to it meanwhile.
template <class T, class F>
void Drain(std::vector<Handle<T>>& queue, F handle) {
  // By index, since the handler may add to the queue and move its storage.
  for (size_t i = 0; i < queue.size(); ++i) {
    if (T* item = queue[i].Get()) handle(*item);
  }
  queue.clear();
}

// Searches depth first and skips inactive branches. A match on `name` whose `rest` leads nowhere,
// or to an inactive object, does not end the search: for "Panel/Icon", a Panel without an Icon is
// passed over for a later one that has it.
ObjectRef FindBelow(std::span<const std::unique_ptr<SceneObject>> objects, std::string_view name,
                    std::string_view rest) {
  for (const auto& object : objects) {
    if (!object->IsActive()) continue;
    ObjectRef found = object->Name == name ? object->Find(rest) : nullptr;
    if (!found || !found->IsActive()) found = FindBelow(object->ChildNodes(), name, rest);
    if (found) return found;
  }
  return nullptr;
}

int CountObjects(std::span<const std::unique_ptr<SceneObject>> objects) {
  int count = 0;
  for (const auto& object : objects) count += 1 + CountObjects(object->ChildNodes());
  return count;
}

}  // namespace

Task<> Scene::Load(std::string key) {
  ++loadsUnderWay;
  const ScopeGuard done([] { --loadsUnderWay; });
  co_await NextFrame();
  // Checked before anything is destroyed, so that a wrong key leaves the old scene in place.
  if (!Templates::Exists(key)) throw std::runtime_error("no scene \"" + key + "\"");
  DestroyAll(false);
  // Set before `Wake`, so that whatever it runs already finds the new scene through `Current`.
  current = Templates::Build(key, nullptr);
  Templates::Wake(current);
}

bool Scene::IsLoading() { return loadsUnderWay > 0; }

ObjectRef Scene::Current() { return current; }

ObjectRef Scene::Find(std::string_view path) {
  const size_t slash = path.find('/');
  return FindBelow(Roots(), path.substr(0, slash), slash == std::string_view::npos ? "" : path.substr(slash + 1));
}

int Scene::ObjectCount() { return CountObjects(Roots()); }

SceneObject::List& Scene::RootList() {
  // Never destroyed: objects go in `Engine::Shutdown`, while what their hooks use is still there.
  static auto* roots = new SceneObject::List;
  return *roots;
}

void Scene::QueueStart(Handle<Component> component) { toStart.push_back(component); }

void Scene::QueueRemoval(Handle<Component> component) { toRemove.push_back(component); }

void Scene::QueueDestruction(ObjectRef object) { toDestroy.push_back(object); }

void Scene::RunStarts() {
  Drain(toStart, [](Component& component) {
    // A component that stopped running keeps `_started` false and is queued again when it next
    // runs. One that was queued twice is stopped by the exchange.
    if (!component._running || std::exchange(component._started, true)) return;
    toUpdate.emplace_back(&component);
    toLateUpdate.emplace_back(&component);
    component.RunHook(&Component::OnStart);
  });
}

void Scene::RunUpdates() {
  std::erase_if(toUpdate, [](const auto& component) { return !component || !component->_updates; });
  // Handles are not tested again inside the loop, so a hook must not end a component at once;
  // `Remove` and `Destroy` only queue. Components that are not running stay listed for later.
  for (const Handle<Component>& component : toUpdate) {
    if (component->_running) component->RunHook(&Component::OnUpdate);
  }
}

void Scene::RunLateUpdates() {
  std::erase_if(toLateUpdate, [](const auto& component) { return !component || !component->_lateUpdates; });
  for (const Handle<Component>& component : toLateUpdate) {
    if (component->_running) component->RunHook(&Component::OnLateUpdate);
  }
}

void Scene::RunDestructions() {
  // Hooks may queue more while this runs, so it repeats until both queues are empty.
  while (!toRemove.empty() || !toDestroy.empty()) {
    Drain(toRemove, [](Component& component) {
      Retire(component);
      component.EndLife();
      std::erase_if(component._object->_components, [&](const auto& other) { return other.get() == &component; });
    });
    // All that go in this frame become inactive before the first of them is gone.
    for (size_t i = 0; i < toDestroy.size(); ++i) {
      if (SceneObject* object = toDestroy[i].Get()) {
        object->_dying = true;
        object->RefreshActive();
      }
    }
    Drain(toDestroy, Demolish);
  }
}

void Scene::DestroyAll(bool persistentToo) {
  for (const auto& root : Roots()) {
    // Only queues, so the list of roots stays unchanged during the loop.
    if (persistentToo || !root->_persistent) root->Destroy();
  }
  RunDestructions();
}

void Scene::Retire(Component& component) {
  // Set first, because it makes `RefreshRunning` stop the component, so `OnDisable` comes before
  // `OnDestroy`.
  component._removed = true;
  component.RefreshRunning();
  if (std::exchange(component._created, false)) component.RunHook(&Component::OnDestroy);
  // Comes after the hooks, so that tasks they begin for this component are covered too.
  Scheduler::EndTasksOf(component);
}

void Scene::Demolish(SceneObject& object) {
  object._dying = true;
  object.RefreshActive();

  // The hooks run while the tree is whole. They may add to it, or move a part of it to safety.
  for (bool more = true; more;) {
    more = false;
    for (const Handle<Component>& component : object.GetAllInChildren<Component>(true)) {
      // Passes over what an earlier round retired and what a hook has since moved out of this
      // branch.
      if (component->_removed || !component->_object->IsWithin(object)) continue;
      Retire(*component);
      more = true;
    }
  }
  for (const Handle<Component>& component : object.GetAllInChildren<Component>(true)) component->EndLife();
  object.EndLife();
  // The returned owner is dropped at once, which deletes the object and its children, so nothing
  // may use `object` after this.
  object.Detach();
}

}  // namespace engine
