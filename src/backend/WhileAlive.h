#pragma once

#include <utility>

#include "engine/base/Handle.h"

/// Wraps a callback for the platform, which may answer after `owner` is gone. The call is then dropped.
template <class F>
auto WhileAlive(engine::Lifetime owner, F callback) {
  return [owner, callback = std::move(callback)](auto&&... arguments) {
    if (owner.IsAlive()) callback(std::forward<decltype(arguments)>(arguments)...);
  };
}
