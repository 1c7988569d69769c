/*
 * Adds a start and an end cue to the clips of its object's animation at creation, then turns the
 * messages named after the cues into events. `OnMessage` picks the event by method name and pairs
 * the message's argument with the name of the clip playing at that moment.
 */
#include "Tovu/motion/AnimationEventBridge.h"

#include <algorithm>

#include "Tovu/WireCalls.h"
#include "engine/anim/Animation.h"

namespace {

constexpr const char* START_CUE = "InnerOnAnimationStart";
constexpr const char* EVENT_CUE = "InnerOnAnimationEvent";
constexpr const char* END_CUE = "InnerOnAnimationEnded";
constexpr float FRAME_TIME = 1.0f / 60;

}  // namespace

ENGINE_COMPONENT(AnimationEventBridge);

void AnimationEventBridge::Bind(engine::Fields& fields) {
  fields("IsAddDefaultEvents", IsAddDefaultEvents);
  Tovu::WireCalls(fields, "OnAnimationStart", OnAnimationStart);
  Tovu::WireCalls(fields, "OnAnimationEvent", OnAnimationEvent);
  Tovu::WireCalls(fields, "OnAnimationEnded", OnAnimationEnded);
}

void AnimationEventBridge::OnCreate() {
  const auto animation = Get<engine::Animation>();
  if (!animation || !IsAddDefaultEvents) return;
  for (auto& [name, clip] : animation->Clips) {
    clip.Events.insert(clip.Events.begin(), {0, START_CUE, name});
    // One frame before the end, so a clip of 1 s gets it at about 0.983 s; a clip shorter than a
    // frame gets it at 0.
    clip.Events.push_back({std::max(clip.Length - FRAME_TIME, 0.0f), END_CUE, name});
    // Stable, so among cues of equal time the start cue stays first and the end cue last.
    std::ranges::stable_sort(clip.Events, {}, &engine::Clip::Cue::Time);
  }
}

bool AnimationEventBridge::OnMessage(std::string_view method, const std::string& argument) {
  const AnimationEvent event{PlayingClip(), argument};
  if (method == START_CUE) {
    InnerOnAnimationStart(event);
  } else if (method == EVENT_CUE) {
    InnerOnAnimationEvent(event);
  } else if (method == END_CUE) {
    InnerOnAnimationEnded(event);
  } else {
    return false;
  }
  return true;
}

std::string AnimationEventBridge::PlayingClip() const {
  if (const auto animation = Get<engine::Animation>()) {
    // When several clips play at once, the first in the order of `Clips` gives its name; when none
    // does, the name is empty.
    for (const auto& [name, clip] : animation->Clips) {
      if (animation->IsPlaying(name)) return name;
    }
  }
  return {};
}

void AnimationEventBridge::Raise(const ClipEvent& listeners, const AnimationEvent& event) {
  listeners(AnimationEventExtension::GetClipName(event), event);
}
