#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Clip.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace engine {

/// Plays named key-frame clips, one at a time, on the objects below it. In a template:
///
///   Animation:
///     AutoPlay: idle                  # starts whenever the object becomes active
///     Clips:
///       idle:
///         Length: 1.2                 # the last key's time when left out
///         Loop: true
///         Tracks:                     # path: {property: [[time, value, ease towards this key], ...]}
///           Box/Lid: {y: [[0, 0], [0.4, 20, OutBack], [1.2, 0]], rotation: [[0, 0], [0.4, -8], [1.2, 0]]}
///           .: {alpha: [[0, 0], [0.2, 1, Linear]]}
///         Events: [{Time: 0.4, Name: Open}, {Time: 1, Name: Fly, Argument: 0}]
///
/// `x`, `y` and `rotation` add to the pose that the object had when a clip first moved it, and `scale`, `scaleX` and
/// `scaleY` multiply it. `alpha`, `width`, `height`, `fill` and `active` (0 or 1) are set outright. The default ease is
/// in-out-sine.
class Animation : public Component {
 public:
  /// A clip has reached one of its events, given by name. The object's components also get it as a message.
  Event<const std::string&> OnEvent;
  /// A clip, given by name, has reached its end, or the end of a loop.
  Event<const std::string&> OnComplete;
  std::map<std::string, Clip, std::less<>> Clips;
  float Speed = 1;
  /// Holds the pose.
  bool Freeze = false;

  /// Starts a clip over, in place of the one playing, and shows its first pose. An unknown name is logged.
  /// The task is done when the clip first reaches its end, or is replaced or stopped.
  Task<> Play(std::string_view name);
  Task<> Play(std::string_view name, bool loop);
  /// Plays the `AutoPlay` clip, or else the only one.
  Task<> Play();
  void Stop();
  /// Stops, and puts back everything that a clip has changed.
  void Reset();

  bool IsPlaying() const { return !_playing.empty(); }
  bool IsPlaying(std::string_view name) const { return _playing == name; }
  /// In seconds. An unknown name throws.
  float Length(std::string_view name) const;

 protected:
  void Bind(Fields& fields) override;
  void OnEnable() override;
  void OnDestroy() override { _finished.Cancel(); }

  /// Whether each clip starts from the rest pose, instead of from where the last one left things.
  bool _resetsOnPlay = false;

 private:
  void OnLateUpdate() override;
  void Show(const Clip& clip, float time);
  void RestorePose();
  /// False when a listener has started or stopped a clip.
  bool FireEvents(const Clip& clip, float after, float until);

  std::string _autoPlay;
  std::string _playing;
  bool _loops = false;
  float _time = 0;
  bool _isFresh = false;
  int _plays = 0;
  Promise<> _finished;
  std::vector<Clip::RestValue> _rest;
};

}  // namespace engine
