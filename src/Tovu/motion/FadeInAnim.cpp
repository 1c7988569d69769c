/*
 * Sets its object's alpha to 0 at creation, adding a `CanvasGroup` if needed, then fades it to 1
 * on start or when `Play` is called.
 */
#include "Tovu/motion/FadeInAnim.h"

#include "Tovu/panels/PopupTweens.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"

ENGINE_COMPONENT(FadeInAnim);

void FadeInAnim::Bind(engine::Fields& fields) {
  fields("PlayOnStart", PlayOnStart);
  fields("Duration", Duration);
}

void FadeInAnim::OnCreate() { Object()->GetOrAdd<engine::CanvasGroup>()->Alpha = 0; }

void FadeInAnim::OnStart() {
  if (PlayOnStart) Play();
}

engine::Tween FadeInAnim::Play() { return Tovu::PopupTweens::FadeTo(Object(), 1, Duration); }
