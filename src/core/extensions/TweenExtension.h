#pragma once

#include <stop_token>

#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"

inline namespace TweenExtension {

/// Ends when the tween is complete or killed. A stop request reaches the caller as `engine::Cancelled`.
engine::Task<> AsyncWaitForCompletion(engine::Tween tween, std::stop_token token = {});

/// Rises for `jumpDuration`, then falls to the target, moving sideways evenly throughout. In the parent's space.
engine::Tween DOParabolaJumpTo(engine::ObjectRef node, engine::Vec3 targetPos, float duration, float jumpHeight,
                               float jumpDuration);

}  // namespace TweenExtension
