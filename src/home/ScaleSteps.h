#pragma once

#include <initializer_list>

#include "engine/tween/Tweens.h"

/// One leg of `ScaleThrough`.
struct ScaleStep {
  float Scale;
  float Seconds;
  engine::Ease Ease = engine::Ease::InOutSine;
};

/// Scales an object through several sizes in turn: a pop, a pulse or a punch.
inline engine::Sequence ScaleThrough(engine::ObjectRef object, std::initializer_list<ScaleStep> steps) {
  engine::Sequence sequence(object);
  for (const ScaleStep& step : steps) {
    sequence.Append(engine::tween::Scale(object, step.Scale, step.Seconds).SetEase(step.Ease));
  }
  return sequence;
}

/// Stretches an object to different scales along x and y.
inline engine::Tween Squash(engine::ObjectRef object, float x, float y, float seconds) {
  return engine::tween::Scale(object, engine::Vec3(x, y, 1), seconds).SetEase(engine::Ease::InOutSine);
}
