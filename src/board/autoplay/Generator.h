#pragma once

#include <coroutine>
#include <optional>
#include <utility>

/// A coroutine that hands out values with `co_yield`, and runs only when it is asked for the next.
template <typename T>
class Generator {
 public:
  struct promise_type {
    std::optional<T> Value;

    Generator get_return_object() { return Generator(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(const T& value) {
      Value = value;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { throw; }
  };

  Generator(Generator&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
  ~Generator() {
    if (_coroutine) _coroutine.destroy();
  }

  /// Runs on to the next value. False when there is none.
  bool Next() {
    if (!_coroutine.done()) _coroutine.resume();
    return !_coroutine.done();
  }
  const T& Current() const { return *_coroutine.promise().Value; }

 private:
  explicit Generator(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

  std::coroutine_handle<promise_type> _coroutine;
};
