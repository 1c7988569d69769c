#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

/// Draws the eye: two quick swells, a pause, and again.
class BreathAnim : public engine::Component {
 public:
  /// Up to `maxScale` and back, twice, in 0.6 s.
  static engine::Tween TwoBreaths(engine::ObjectRef object, float maxScale);

  float MaxScale = 1.2f;

  /// Does nothing while it plays.
  void Play(float delay, float interval);
  /// Puts back the scale that the object had at `Play`.
  void Stop();
  bool IsPlaying() const { return _sequence.IsActive(); }

 private:
  void Bind(engine::Fields& fields) override;

  engine::Vec3 _originScale{1};
  engine::Tween _sequence;
};
