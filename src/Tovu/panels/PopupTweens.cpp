/*
 * Builds the fades on a CanvasGroup, the spring on the object's scale, and the removal on a
 * tween's completion.
 */
#include "Tovu/panels/PopupTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

using namespace engine;

namespace Tovu::PopupTweens {

Tween FadeTo(ObjectRef object, float alpha, float duration) {
  return tween::Fade(object->GetOrAdd<CanvasGroup>(), alpha, duration);
}

Tween FadeIn(ObjectRef object, float duration) {
  object->GetOrAdd<CanvasGroup>()->Alpha = 0;
  return FadeTo(object, 1, duration);
}

Sequence Elastic(ObjectRef object) {
  // Springs from 0.98 to 1.01 in 0.1 s and back to 1 in 0.13 s, 0.23 s in all.
  object->Scale = {0.98f, 0.98f, 1};
  return Sequence(object).Append(tween::Scale(object, 1.01f, 0.1f)).Append(tween::Scale(object, 1, 0.13f));
}

void DestroyAfter(const Tween& tween, ObjectRef object) {
  // The link ends the tween along with its object, so the callback does not meet one that is gone.
  tween.SetLink(object).OnComplete([object] { object->Destroy(); });
}

}  // namespace Tovu::PopupTweens
