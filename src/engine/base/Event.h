#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/base/Log.h"

namespace engine {

/// Calls its subscribers in the order they subscribed, over a snapshot. A subscription ends with its owner.
///
/// A subscriber takes all of the event's arguments or none. It may be a coroutine; nobody waits for it. An exception
/// from one subscriber is logged and the others still run.
template <class... Args>
class Event {
 public:
  /// Names one subscription, for `Remove`.
  using Id = int;

  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method> Id Add(Owner* owner, Method method) {
    return Add(Lifetime(owner), [owner, method]([[maybe_unused]] Args... args) {
      if constexpr (std::is_invocable_v<Method, Owner*, Args...>) {
        (owner->*method)(args...);
      } else {
        (owner->*method)();
      }
    });
  }

  template <class F>
  requires(!std::is_member_function_pointer_v<F>) Id Add(Lifetime owner, F callback) {
    std::erase_if(_subscribers, [](const auto& subscriber) { return !subscriber->Owner.IsAlive(); });
    auto subscriber = std::make_shared<Subscriber>(++_lastId, owner);
    if constexpr (std::is_invocable_v<F, Args...>) {
      subscriber->Call = std::move(callback);
    } else {
      subscriber->Call = [callback = std::move(callback)](Args...) mutable { callback(); };
    }
    _subscribers.push_back(std::move(subscriber));
    return _lastId;
  }

  /// Subscribes for as long as the event exists.
  template <class F>
  Id Add(F callback) {
    return Add(Lifetime::Forever(), std::move(callback));
  }

  /// Ends every subscription of that owner.
  void Remove(Lifetime owner) {
    std::erase_if(_subscribers, [owner](const auto& subscriber) { return subscriber->Owner == owner; });
  }
  void Remove(Id id) {
    std::erase_if(_subscribers, [id](const auto& subscriber) { return subscriber->Number == id; });
  }
  void Clear() { _subscribers.clear(); }

  bool HasSubscribers() const {
    for (const auto& subscriber : _subscribers) {
      if (subscriber->Owner.IsAlive()) return true;
    }
    return false;
  }

  void operator()(Args... args) const {
    if (_subscribers.size() == 1) return Notify(_subscribers.front(), args...);
    for (const auto& subscriber : std::vector(_subscribers)) Notify(subscriber, args...);
  }

 private:
  struct Subscriber {
    Subscriber(Id number, Lifetime owner) : Number(number), Owner(owner) {}

    Id Number;
    Lifetime Owner;
    std::function<void(Args...)> Call;
  };

  // Takes its own share of the subscriber, whose call may end the subscription or destroy the event.
  static void Notify(std::shared_ptr<Subscriber> subscriber, Args&... args) {
    if (subscriber->Owner.IsAlive()) Guarded("Event", [&] { subscriber->Call(args...); });
  }

  std::vector<std::shared_ptr<Subscriber>> _subscribers;
  Id _lastId = 0;
};

}  // namespace engine
