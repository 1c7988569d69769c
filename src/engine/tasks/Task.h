#pragma once

#include <optional>
#include <type_traits>
#include <utility>

#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Waits.h"

namespace engine {
namespace detail {

template <class T>
struct ValueState : TaskState {
  std::optional<T> Value;
};
template <>
struct ValueState<void> : TaskState {};

template <class T>
struct Returns {
  std::shared_ptr<ValueState<T>> State = std::make_shared<ValueState<T>>();
  void return_value(T value) { State->Value.emplace(std::move(value)); }
};
template <>
struct Returns<void> {
  std::shared_ptr<ValueState<void>> State = std::make_shared<ValueState<void>>();
  void return_void() {}
};

template <class Result, class T, bool IS_ROUTINE>
class TaskPromise : public Returns<T> {
 public:
  TaskPromise() = default;
  /// For a member function the first argument is its object, which becomes the owner.
  template <class Self, class... Args>
  explicit TaskPromise(Self& self, Args&...) {
    if constexpr (std::is_convertible_v<std::remove_reference_t<Self>*, const Tracked*>) _owner = &self;
  }

  Result get_return_object() {
    Scheduler::Begin(this->State, std::coroutine_handle<TaskPromise>::from_promise(*this), _owner, IS_ROUTINE);
    return Result(this->State);
  }
  std::suspend_never initial_suspend() noexcept { return {}; }
  auto final_suspend() noexcept { return Finisher(); }
  void unhandled_exception() {
    try {
      throw;
    } catch (const Cancelled&) {
      Scheduler::Cancel(this->State);
    } catch (...) {
      this->State->Error = std::current_exception();
    }
  }

 private:
  struct Finisher : std::suspend_always {
    void await_suspend(std::coroutine_handle<TaskPromise> done) noexcept { Scheduler::Finish(done.promise().State); }
  };

  const Tracked* _owner = nullptr;
};

}  // namespace detail

/// An async method: a coroutine on the frame loop. It runs at once up to its first wait and goes on whether or not
/// anybody keeps or awaits its `Task`. Any number may await it. An exception reaches them, or else the log.
///
/// A member function of a `Tracked` class, such as a component, is owned by its object. It outlives that object's
/// becoming inactive, but not its destruction: its locals are destroyed and its waiters get `Cancelled`. A static or
/// free function has no owner.
///
/// Take arguments by value. A capturing lambda is never a coroutine. A lambda that captures a string, a function or the
/// like by value must be named before it is used in a co_await expression, or g++ 12 destroys its captures twice.
template <class T = void>
class Task {
 public:
  using promise_type = detail::TaskPromise<Task, T, false>;

  /// No task. It counts as over.
  Task() = default;
  explicit Task(std::shared_ptr<detail::ValueState<T>> state) : _state(std::move(state)) {}

  bool IsRunning() const { return _state && _state->Outcome == TaskState::Status::Pending; }
  /// Ends the coroutine at the wait where it stands.
  void Stop() const {
    if (_state) Scheduler::Cancel(_state);
  }

  bool await_ready() const { return !IsRunning(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiting) const {
    Scheduler::Suspend(waiting.promise().State, *_state);
  }
  T await_resume() const {
    if (_state) _state->Rethrow();
    if constexpr (!std::is_void_v<T>) {
      if (!_state) throw Cancelled();
      return *_state->Value;
    }
  }
  /// Awaits a copy, so that the variable that holds the task may change meanwhile.
  Task operator co_await() const { return *this; }

 private:
  std::shared_ptr<detail::ValueState<T>> _state;
};

/// A timed routine: a task that also ends when its owner's object becomes inactive.
class Routine : public Task<> {
 public:
  using promise_type = detail::TaskPromise<Routine, void, true>;
  using Task::Task;
};

/// The other end of a `Task` that no coroutine stands behind, for awaiting a callback. Copies share the one result, and
/// only the first settlement counts. The waiters resume within the call that settles it.
template <class T = void>
class Promise {
 public:
  Task<T> GetTask() const { return Task<T>(_state); }
  bool IsSettled() const { return _state->Outcome != TaskState::Status::Pending; }

  template <class... Args>
  void Resolve(Args&&... value) const {
    if (IsSettled()) return;
    if constexpr (!std::is_void_v<T>) _state->Value.emplace(std::forward<Args>(value)...);
    Scheduler::Finish(_state);
  }
  void Reject(std::exception_ptr error) const {
    if (IsSettled()) return;
    _state->Error = std::move(error);
    Scheduler::Finish(_state);
  }
  void Cancel() const { Scheduler::Cancel(_state); }

 private:
  std::shared_ptr<detail::ValueState<T>> _state = std::make_shared<detail::ValueState<T>>();
};

}  // namespace engine
