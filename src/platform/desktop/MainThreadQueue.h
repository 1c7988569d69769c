#pragma once

#include <functional>
#include <map>
#include <mutex>

namespace platform {

/// Work that waits for the main thread, each piece with the time at which it is due.
class MainThreadQueue {
 public:
  /// Any thread may post.
  void Post(double delaySeconds, std::function<void()> work);
  /// Lets that much time pass and runs what is due, except what is posted meanwhile. Exceptions are logged.
  void Run(double seconds);
  void Clear();

 private:
  std::mutex _mutex;
  double _now = 0;
  std::multimap<double, std::function<void()>> _waiting;
};

MainThreadQueue& MainThread();

}  // namespace platform
