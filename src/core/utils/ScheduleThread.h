#pragma once

#include <functional>
#include <stop_token>

/// Delays a callback in real time, whatever the time scale.
class ScheduleThread {
 public:
  /// Runs `callback` on the main thread. A stop request counts only until a pool thread has taken up the delay.
  static std::stop_source Delay(float second, std::function<void()> callback);
};
