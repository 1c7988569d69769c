#pragma once

#include "engine/scene/Component.h"

/// A parameter that takes an object or any of its components, so that callers pass whichever they hold.
struct AnyObject {
  AnyObject(engine::ObjectRef object) : Object(object) {}
  AnyObject(const engine::Component& component) : Object(component.Object()) {}
  AnyObject(const engine::Component* component) : Object(component->Object()) {}
  template <std::derived_from<engine::Component> T>
  AnyObject(const engine::Handle<T>& component) : Object(component->Object()) {}

  engine::SceneObject* operator->() const { return Object.operator->(); }

  engine::ObjectRef Object;
};
