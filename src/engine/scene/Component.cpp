/*
 * Takes a component through its life and calls its hooks as its state changes. `RefreshRunning`
 * derives `_running` from the flags and the object's activity, so it has to follow a change to any
 * of them. `Create` comes first, since `_running` stays false without `_created`.
 */
#include "engine/scene/Component.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

ObjectRef Component::Object() const { return _object; }

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  RefreshRunning();
}

void Component::SetActive(bool active) { _object->SetActive(active); }

void Component::Remove() { Scene::QueueRemoval(this); }

ObjectRef Component::Find(std::string_view path) const { return _object->Find(path); }

bool Component::RunsRoutines() const { return _object && _object->IsActive(); }

void Component::RunHook(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (const std::exception& error) {
    Log::Error("{} on {}: {}", ClassName(typeid(*this)), _object->Path(), error.what());
  }
}

void Component::Create() {
  if (!std::exchange(_created, true)) RunHook(&Component::OnCreate);
}

void Component::RefreshRunning() {
  const bool running = _created && _enabled && !_removed && _object->IsActive();
  // The new state is stored before the hook runs, so a hook that calls `SetEnabled` is compared
  // with the current state.
  if (std::exchange(_running, running) == running) return;
  if (running && !_started) Scene::QueueStart(this);
  RunHook(running ? &Component::OnEnable : &Component::OnDisable);
}

}  // namespace engine
