#pragma once

#include <stop_token>

#include "engine/assets/Load.h"

inline namespace AsyncTaskExtension {

/// Awaits a load. When `owner` is destroyed or a stop is requested first, the result is empty instead of an error.
template <class R>
engine::Task<R> WithSilentCancellation(engine::Load<R> handle, engine::Lifetime owner, std::stop_token token = {}) {
  const auto isCancelled = [&] { return !owner.IsAlive() || token.stop_requested() || !handle.IsValid(); };
  co_await engine::Until([&] { return handle.IsDone() || isCancelled(); });
  if (isCancelled()) co_return R();
  co_return co_await handle;
}

template <class R>
engine::Task<R> WithSilentCancellation(engine::Load<R> handle, std::stop_token token) {
  return WithSilentCancellation(std::move(handle), engine::Lifetime::Forever(), std::move(token));
}

}  // namespace AsyncTaskExtension
