#include "core/utils/ScheduleThread.h"

#include <cmath>

#include "platform/Threads.h"

std::stop_source ScheduleThread::Delay(float second, std::function<void()> callback) {
  constexpr float MILLISECONDS_PER_SECOND = 1000;
  const double seconds = std::trunc(second * MILLISECONDS_PER_SECOND) / MILLISECONDS_PER_SECOND;
  std::stop_source source;
  // The main thread's timer does the waiting, so that a long delay does not tie up a pool thread.
  platform::RunInBackground([seconds, callback = std::move(callback), token = source.get_token()] {
    if (!token.stop_requested()) platform::PostToMainThreadAfter(seconds, callback);
  });
  return source;
}
