#include "platform/desktop/MainThreadQueue.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "platform/Threads.h"

namespace platform {

void MainThreadQueue::Post(double delaySeconds, std::function<void()> work) {
  const std::scoped_lock lock(_mutex);
  _waiting.emplace(_now + std::max(0.0, delaySeconds), std::move(work));
}

void MainThreadQueue::Run(double seconds) {
  // Sixty sixtieths of a second must count as a second, however the sum rounds.
  constexpr double TOLERANCE = 1e-6;
  std::vector<std::function<void()>> due;
  {
    const std::scoped_lock lock(_mutex);
    _now += seconds;
    while (!_waiting.empty() && _waiting.begin()->first <= _now + TOLERANCE) {
      due.push_back(std::move(_waiting.extract(_waiting.begin()).mapped()));
    }
  }
  for (const auto& work : due) {
    try {
      work();
    } catch (const std::exception& error) {
      engine::Log::Error("A callback failed: {}", error.what());
    }
  }
}

void MainThreadQueue::Clear() {
  // Destroyed after the lock is released: what the work holds may post as it goes.
  decltype(_waiting) dropped;
  const std::scoped_lock lock(_mutex);
  dropped.swap(_waiting);
}

MainThreadQueue& MainThread() {
  static MainThreadQueue queue;
  return queue;
}

void PostToMainThread(std::function<void()> work) { MainThread().Post(0, std::move(work)); }

void PostToMainThreadAfter(double seconds, std::function<void()> work) { MainThread().Post(seconds, std::move(work)); }

}  // namespace platform
