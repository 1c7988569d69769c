#pragma once

#include <exception>
#include <functional>

namespace platform {

/// Runs `work` on the main thread at the start of a later frame, in the order posted. Any thread may call it.
void PostToMainThread(std::function<void()> work);
/// The same, once that much real time has passed. The time scale has no effect on it.
void PostToMainThreadAfter(double seconds, std::function<void()> work);

/// Runs `work` on a pool thread, then `done` on the main thread with what `work` threw, if anything.
/// `work` must not wait for the main thread.
void RunInBackground(std::function<void()> work, std::function<void(std::exception_ptr)> done = {});

}  // namespace platform
