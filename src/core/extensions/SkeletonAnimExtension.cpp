/*
 * Waits for an animation by polling a flag that its completion event sets.
 */
#include "core/extensions/SkeletonAnimExtension.h"

using namespace engine;

Task<> SkeletonAnimExtension::AsyncWaitForCompletion(Handle<Animation> track, std::stop_token token) {
  // Owns the callback below, which writes to a local of this task and so must not outlive it.
  const Tracked subscription;
  bool isComplete = false;
  track->OnComplete.Add(&subscription, [&isComplete] { isComplete = true; });
  co_await Until([&] { return isComplete || !track || token.stop_requested(); });
  // Completion wins over a stop or destruction noticed in the same check.
  if (!isComplete) throw Cancelled();
}
