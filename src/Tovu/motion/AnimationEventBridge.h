#pragma once

#include <string>

#include "engine/anim/Clip.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

/// A cue of a clip, as `AnimationEventBridge` reports it.
struct AnimationEvent {
  std::string ClipName;
  std::string Argument;
};

namespace AnimationEventExtension {
inline const std::string& GetClipName(const AnimationEvent& event) { return event.ClipName; }
}  // namespace AnimationEventExtension

/// Turns the start and the end of each clip of its object's `Animation`, and cues named "InnerOnAnimationEvent", into
/// events that carry the clip's name.
class AnimationEventBridge : public engine::Component {
 public:
  using ClipEvent = engine::Event<const std::string&, const AnimationEvent&>;

  /// Whether every clip gets its start and end cues from here.
  bool IsAddDefaultEvents = true;
  ClipEvent OnAnimationStart;
  ClipEvent OnAnimationEvent;
  ClipEvent OnAnimationEnded;

  void InnerOnAnimationStart(const AnimationEvent& event) const { Raise(OnAnimationStart, event); }
  void InnerOnAnimationEvent(const AnimationEvent& event) const { Raise(OnAnimationEvent, event); }
  void InnerOnAnimationEnded(const AnimationEvent& event) const { Raise(OnAnimationEnded, event); }

 private:
  static void Raise(const ClipEvent& listeners, const AnimationEvent& event);

  void Bind(engine::Fields& fields) override;
  void OnCreate() override;
  bool OnMessage(std::string_view method, const std::string& argument) override;
  std::string PlayingClip() const;
};
