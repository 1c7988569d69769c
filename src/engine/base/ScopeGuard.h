#pragma once

#include <utility>

#include "engine/base/Log.h"

namespace engine {

/// Runs a function when its scope is left by any road, also when a coroutine is ended by its owner's destruction.
template <class F>
class [[nodiscard]] ScopeGuard {
 public:
  explicit ScopeGuard(F atExit) : _atExit(std::move(atExit)) {}
  ScopeGuard(const ScopeGuard&) = delete;
  ScopeGuard& operator=(const ScopeGuard&) = delete;
  ~ScopeGuard() {
    if (_armed) Guarded("Scope guard", _atExit);
  }

  void Dismiss() { _armed = false; }

 private:
  F _atExit;
  bool _armed = true;
};

}  // namespace engine
