#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Tracked;

/// Tells whether one `Tracked` thing still exists. Wherever an owner is asked for, pass `this` or a handle.
class Lifetime {
 public:
  /// Already over.
  constexpr Lifetime() = default;
  Lifetime(const Tracked* owner);
  static constexpr Lifetime Forever() { return {FOREVER_SLOT, 1}; }

  bool IsAlive() const { return _generations[_slot] == _generation; }
  bool operator==(const Lifetime&) const = default;

 private:
  friend class Tracked;
  static constexpr uint32_t FOREVER_SLOT = 1;

  constexpr Lifetime(uint32_t slot, uint32_t generation) : _slot(slot), _generation(generation) {}

  static uint32_t* _generations;
  uint32_t _slot = 0;
  uint32_t _generation = 0;
};

/// Base of whatever can be held by a `Handle` and own tasks, tweens and subscriptions. Main thread only.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

  /// Whether timed routines that this owns may go on.
  virtual bool RunsRoutines() const { return true; }

 protected:
  /// Ends the tasks that this owns and makes every handle to it absent, ahead of the destructor.
  void EndLife();

 private:
  friend class Lifetime;
  friend class Scheduler;

  Lifetime _lifetime;
  mutable bool _ownsTasks = false;
};

inline Lifetime::Lifetime(const Tracked* owner) {
  if (owner) *this = owner->_lifetime;
}

/// The name of a class as written, without its namespace.
std::string ClassName(const std::type_info& type);

[[noreturn]] void ThrowAbsent(const std::type_info& pointerType);

/// A weak reference. It tests as false once its target is destroyed, and using it then throws.
template <class T>
class Handle {
 public:
  constexpr Handle() = default;
  constexpr Handle(std::nullptr_t) {}
  Handle(T* target) : _target(target), _lifetime(target) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& other) : _target(other.Get()), _lifetime(other) {}

  /// The target or null. For use within one call; never keep it.
  T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }
  T* operator->() const {
    if (!_lifetime.IsAlive()) ThrowAbsent(typeid(T*));
    return _target;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return _lifetime.IsAlive(); }
  operator Lifetime() const { return _lifetime; }

  /// Absent unless the target is a `U`.
  template <class U>
  Handle<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  /// All absent handles are equal.
  bool operator==(const Handle& other) const { return Get() == other.Get(); }

 private:
  T* _target = nullptr;
  Lifetime _lifetime;
};

class Component;
class SceneObject;
using ObjectRef = Handle<SceneObject>;

}  // namespace engine
