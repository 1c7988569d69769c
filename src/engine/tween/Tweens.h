#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

/// The ready-made tweens. On an absent object each gives a tween that is already dead.
namespace engine::tween {

/// Any property, from what `get` gives when the step starts.
template <class T, class Get, class Set>
Tween To(Lifetime target, Get get, Set set, T end, float duration) {
  return Tween(target, duration, [=] {
    return Tween::Apply(
        [set, start = static_cast<T>(get()), end](float t) { set(t == 1 ? end : Lerp(start, end, t)); });
  });
}

/// A public field of an object or a component: `Field(group, &CanvasGroup::Alpha, 0.0f, 0.2f)`.
template <class C, class Base, class T>
Tween Field(Handle<C> target, T Base::*field, std::type_identity_t<T> end, float duration) {
  return To(
      target, [=] { return (*target).*field; }, [=](T value) { (*target).*field = value; }, end, duration);
}

/// A number that goes to a callback.
Tween Value(Lifetime target, float from, float to, float duration, std::function<void(float)> set);
/// Calls back after a while.
Tween Delay(Lifetime target, float seconds, Tween::Callback callback);

/// In the world.
Tween Move(ObjectRef object, Vec3 to, float duration);
Tween MoveX(ObjectRef object, float to, float duration);
Tween MoveY(ObjectRef object, float to, float duration);
/// In the parent's space.
Tween LocalMove(ObjectRef object, Vec3 to, float duration);
Tween LocalMoveX(ObjectRef object, float to, float duration);
Tween LocalMoveY(ObjectRef object, float to, float duration);
/// Adds `offset` bit by bit, so that several such moves add up.
Tween LocalMoveBy(ObjectRef object, Vec3 offset, float duration);
Tween AnchoredMove(ObjectRef object, Vec2 to, float duration);
Tween AnchoredMoveX(ObjectRef object, float to, float duration);
Tween AnchoredMoveY(ObjectRef object, float to, float duration);
Tween SizeDelta(ObjectRef object, Vec2 to, float duration);

Tween Scale(ObjectRef object, Vec3 to, float duration);
Tween Scale(ObjectRef object, float to, float duration);
Tween ScaleX(ObjectRef object, float to, float duration);
Tween ScaleY(ObjectRef object, float to, float duration);

enum class Turn { Shortest, Full };
/// To local angles in degrees. `Turn::Full` goes through every degree in between, beyond 360 too.
Tween Rotate(ObjectRef object, Vec3 to, float duration, Turn turn = Turn::Shortest);

/// Each path starts where the object is, and is travelled at an even speed. `CubicBezier` takes three points for each
/// segment: its end, its first control point, its second control point.
enum class PathType { Linear, CatmullRom, CubicBezier };
Tween Path(ObjectRef object, std::vector<Vec3> points, float duration, PathType type);
Tween LocalPath(ObjectRef object, std::vector<Vec3> points, float duration, PathType type);

}  // namespace engine::tween
