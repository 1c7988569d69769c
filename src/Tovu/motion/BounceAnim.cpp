/*
 * Scales its object from zero up to 1.05 in 0.3 s, then settles it at 1 in another 0.2 s.
 */
#include "Tovu/motion/BounceAnim.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

using namespace engine;

ENGINE_COMPONENT(BounceAnim);

void BounceAnim::Bind(Fields& fields) { fields("PlayOnStart", PlayOnStart); }

void BounceAnim::OnStart() {
  if (PlayOnStart) Play();
}

Tween BounceAnim::Play() {
  return Sequence(this)
      .Append(tween::Scale(Object(), 1.05f, 0.3f))
      .Append(tween::Scale(Object(), 1, 0.2f))
      .SetEase(Ease::InQuad);
}
