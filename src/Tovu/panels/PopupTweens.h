#pragma once

#include "engine/tween/Tween.h"

/// The motions that the kit's pop-ups share. The fades add a `CanvasGroup` to an object that has none.
namespace Tovu::PopupTweens {

/// From the present alpha.
engine::Tween FadeTo(engine::ObjectRef object, float alpha, float duration);
/// From nothing.
engine::Tween FadeIn(engine::ObjectRef object, float duration);
/// A small spring from just under full size.
engine::Sequence Elastic(engine::ObjectRef object);
/// Destroys `object` when `tween` completes.
void DestroyAfter(const engine::Tween& tween, engine::ObjectRef object);

}  // namespace Tovu::PopupTweens
