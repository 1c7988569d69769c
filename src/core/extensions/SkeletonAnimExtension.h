#pragma once

#include <stop_token>

#include "engine/anim/Animation.h"

inline namespace SkeletonAnimExtension {

/// Ends when the animation next reaches the end of a clip or loop. A stop request, or the animation's destruction,
/// reaches the caller as `engine::Cancelled`.
engine::Task<> AsyncWaitForCompletion(engine::Handle<engine::Animation> track, std::stop_token token = {});

}  // namespace SkeletonAnimExtension
