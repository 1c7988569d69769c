/*
 * Writes the poses of one clip at a time into other objects, late in each frame. Play shows the
 * clip's pose at time 0 at once; OnLateUpdate then moves the time on, shows the pose, fires the
 * events passed and deals with the end. Hooks and listeners run in the middle of this and may
 * start or stop a clip, so Play and Stop raise _plays, and Show, FireEvents and OnLateUpdate give
 * up when it has changed.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/Time.h"
#include "engine/scene/Fields.h"

namespace engine {

ENGINE_COMPONENT(Animation);

void Animation::Bind(Fields& fields) {
  fields("Clips", Clips);
  fields("AutoPlay", _autoPlay);
  fields("Speed", Speed);
  fields("Freeze", Freeze);
  if (!_autoPlay.empty() && !Clips.contains(_autoPlay)) throw std::runtime_error("no clip " + _autoPlay);
}

void Animation::OnEnable() {
  if (!_autoPlay.empty()) Play(_autoPlay);
}

Task<> Animation::Play() { return Play(_autoPlay.empty() && !Clips.empty() ? Clips.begin()->first : _autoPlay); }

Task<> Animation::Play(std::string_view name) {
  const auto clip = Clips.find(name);
  return Play(name, clip != Clips.end() && clip->second.Loop);
}

Task<> Animation::Play(std::string_view name, bool loop) {
  const auto clip = Clips.find(name);
  if (clip == Clips.end()) {
    Log::Error("{} has no clip \"{}\"", Object()->Path(), name);
    return {};
  }
  if (_resetsOnPlay) RestorePose();
  _playing = clip->first;
  _loops = loop;
  _time = 0;
  _isFresh = true;
  ++_plays;
  // The task is taken before Show, because a hook run there may play another clip and swap
  // _finished. The replaced promise is resolved last, so what it wakes finds the new clip in
  // place.
  const Promise<> replaced = std::exchange(_finished, {});
  Task<> finished = _finished.GetTask();
  Show(clip->second, 0);
  replaced.Resolve();
  return finished;
}

void Animation::Stop() {
  _playing.clear();
  ++_plays;
  _finished.Resolve();
}

void Animation::Reset() {
  RestorePose();
  Stop();
}

void Animation::RestorePose() {
  // The list is emptied first, so hooks run by a restore cannot disturb the loop, and the next
  // clip captures afresh.
  for (const Clip::RestValue& rest : std::exchange(_rest, {})) rest.Restore();
}

float Animation::Length(std::string_view name) const {
  const auto clip = Clips.find(name);
  if (clip == Clips.end()) throw std::out_of_range(fmt::format("{} has no clip \"{}\"", Object()->Path(), name));
  return clip->second.Length;
}

void Animation::OnLateUpdate() {
  if (_playing.empty() || Freeze) return;
  const auto& [name, clip] = *Clips.find(_playing);
  // FireEvents leaves out its lower bound, so a fresh round counts from -1: a first step of 0.1
  // covers -1 to 0.1 and fires an event at 0.
  const float before = std::exchange(_isFresh, false) ? -1 : _time;
  _time += Time::Delta * Speed;
  const float reached = std::min(_time, clip.Length);
  const int play = _plays;
  Show(clip, reached);
  if (play != _plays || !FireEvents(clip, before, reached) || _time < clip.Length) return;

  // A loop keeps its overshoot: at 1.3 with a Length of 1.2 it goes on from 0.1. A clip of no
  // length ends even when looping, as fmod by zero gives no number.
  if (_loops && clip.Length > 0) {
    _time = std::fmod(_time, clip.Length);
    _isFresh = true;
  } else {
    _playing.clear();
  }
  // A copy, because an OnComplete listener may play a clip and replace _finished.
  const Promise<> finished = _finished;
  OnComplete(name);
  finished.Resolve();
}

void Animation::Show(const Clip& clip, float time) {
  const int play = _plays;
  for (const Clip::Track& track : clip.Tracks) {
    if (play != _plays) return;
    if (!track.Target) continue;
    // Each object and property is captured once and kept across clips. Captured anew each frame,
    // an x key of 20 would push the object 20 further every time.
    auto rest = std::ranges::find_if(_rest, [&](const Clip::RestValue& known) {
      return known.Of == track.Animates && known.Target == track.Target;
    });
    if (rest == _rest.end()) rest = _rest.insert(rest, Clip::RestValue::Capture(track));
    // From a copy: activating an object runs hooks, which may play another clip.
    Clip::RestValue(*rest).Apply(track.ValueAt(time));
  }
}

bool Animation::FireEvents(const Clip& clip, float after, float until) {
  const int play = _plays;
  for (size_t i = 0; i < clip.Events.size() && play == _plays; ++i) {
    if (clip.Events[i].Time <= after || clip.Events[i].Time > until) continue;
    const Clip::Cue cue = clip.Events[i];
    OnEvent(cue.Name);
    Object()->SendMessage(cue.Name, cue.Argument);
  }
  return play == _plays;
}

}  // namespace engine
