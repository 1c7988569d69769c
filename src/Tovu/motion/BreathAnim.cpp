/*
 * Repeats a pair of swells and a pause until `Stop`, which restores the scale recorded by `Play`.
 * The held sequence also tells whether it is running.
 */
#include "Tovu/motion/BreathAnim.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

using namespace engine;

ENGINE_COMPONENT(BreathAnim);

void BreathAnim::Bind(Fields& fields) { fields("MaxScale", MaxScale); }

Tween BreathAnim::TwoBreaths(ObjectRef object, float maxScale) {
  // Four yoyo loops go up, down, up, down, so an even count ends at the starting scale.
  return tween::Scale(object, maxScale, 0.15f).SetLoops(4, LoopType::Yoyo);
}

void BreathAnim::Play(float delay, float interval) {
  if (IsPlaying()) return;
  _originScale = Object()->Scale;
  _sequence = Sequence(this)
                  .Append(TwoBreaths(Object(), MaxScale))
                  .AppendInterval(interval)
                  .SetLoops(Tween::ENDLESS)
                  .SetDelay(delay);
}

void BreathAnim::Stop() {
  Object()->Scale = _originScale;
  std::exchange(_sequence, {}).Kill();
}
