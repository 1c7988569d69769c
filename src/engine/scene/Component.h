#pragma once

#include <string>
#include <string_view>

#include "engine/base/Handle.h"

namespace engine {

class Fields;

/// One behaviour of a scene object. Subclasses override the hooks; an exception from a hook is logged and ends only it.
///
/// Creation runs `Bind` over the whole tree, then `OnCreate` (children before their parents, inactive ones too), then
/// `OnEnable`. `OnStart` follows later in that frame or in the next, so whoever opened the object can pass arguments.
class Component : public Tracked {
 public:
  ObjectRef Object() const;

  /// Whether the component is enabled and its object active.
  bool IsRunning() const { return _running; }
  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Shows or hides the component's object.
  void SetActive(bool active);
  /// Takes this component alone off its object, at the end of the frame.
  void Remove();

  /// What is at a path below the component's object. Absent when there is none.
  ObjectRef Find(std::string_view path) const;
  template <class T, class O = SceneObject>
  Handle<T> Find(std::string_view path) const {
    return static_cast<O*>(_object)->template Find<T>(path);
  }
  /// Another component of the same object.
  template <class T, class O = SceneObject>
  Handle<T> Get() const {
    return static_cast<O*>(_object)->template Get<T>();
  }

  bool RunsRoutines() const final;

 protected:
  /// Names the fields that a template may set: `fields("Title", _title)`. Every component also has "Enabled".
  virtual void Bind(Fields&) {}
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first update.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// The last hook. Handles into the dying tree still work.
  virtual void OnDestroy() {}
  /// A call by name, from an animation event or a template's `Call`. Answers whether the name is known.
  virtual bool OnMessage(std::string_view /*method*/, const std::string& /*argument*/) { return false; }

 private:
  friend class Scene;
  friend class SceneObject;
  friend class Templates;

  /// Once a frame while running. A component that does not override these is asked only once.
  virtual void OnUpdate() { _updates = false; }
  virtual void OnLateUpdate() { _lateUpdates = false; }

  void RunHook(void (Component::*hook)());
  void Create();
  void RefreshRunning();

  SceneObject* _object = nullptr;
  bool _enabled = true;
  bool _created = false;
  bool _running = false;
  bool _started = false;
  bool _removed = false;
  bool _updates = true;
  bool _lateUpdates = true;
};

namespace detail {
bool RegisterComponent(const std::type_info& type, Component* (*make)());
}

}  // namespace engine

#define ENGINE_JOIN_TOKENS(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_TOKENS(a, b)

/// Lets templates name a component, by its class name without the namespace. Stands in the component's .cpp file.
#define ENGINE_COMPONENT(Type)                                           \
  [[maybe_unused]] static const bool ENGINE_JOIN(registered, __LINE__) = \
      ::engine::detail::RegisterComponent(typeid(Type), []() -> ::engine::Component* { return new Type; })

// Whoever writes a component works with its object.
#include "engine/scene/SceneObject.h"
