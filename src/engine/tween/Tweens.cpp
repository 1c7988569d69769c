/*
 * Builds the ready-made tweens from a getter and a setter or from a path. Start values are read
 * when the step starts, not when it is made, so steps in a sequence follow on from each other;
 * only `Value` is given its start. The object is also the tween's target, so the tween ends with
 * it. Moves and scales go through `Whole` or `OneAxis`, and paths through `Along`, which measures
 * a `Polyline` to keep the speed even.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/gtx/spline.hpp>

namespace engine::tween {
namespace {

/// A vector that belongs to an object, by its getter and setter.
struct Property {
  Vec3 (*Get)(const SceneObject&);
  void (*Set)(SceneObject&, Vec3);
};

constexpr Property WORLD = {[](const SceneObject& o) { return o.Position(); },
                            [](SceneObject& o, Vec3 v) { o.SetPosition(v); }};
constexpr Property LOCAL = {[](const SceneObject& o) { return o.LocalPosition(); },
                            [](SceneObject& o, Vec3 v) { o.SetLocalPosition(v); }};
// Two-dimensional: z reads as 0 and is dropped on writing.
constexpr Property ANCHORED = {[](const SceneObject& o) { return Vec3(o.AnchoredPosition, 0); },
                               [](SceneObject& o, Vec3 v) { o.AnchoredPosition = v; }};
constexpr Property SCALE = {[](const SceneObject& o) { return o.Scale; }, [](SceneObject& o, Vec3 v) { o.Scale = v; }};

Tween Whole(ObjectRef object, Property property, Vec3 to, float duration) {
  const auto get = [=] { return property.Get(*object); };
  const auto set = [=](Vec3 value) { property.Set(*object, value); };
  return To(object, get, set, to, duration);
}

Tween OneAxis(ObjectRef object, Property property, int axis, float to, float duration) {
  const auto get = [=] { return property.Get(*object)[axis]; };
  const auto set = [=](float value) {
    // The other axes are read anew on each call, so that tweens of x and y can run on one object
    // at once.
    Vec3 all = property.Get(*object);
    all[axis] = value;
    property.Set(*object, all);
  };
  return To(object, get, set, to, duration);
}

/// A path as a line of short straight pieces.
class Polyline {
 public:
  // `_points` and `_distances` run in parallel: each distance is the length of the line up to that
  // point. Both begin with the start, so neither is ever empty.
  Polyline(Vec3 start, const std::vector<Vec3>& points, PathType type) : _points{start}, _distances{0} {
    if (type == PathType::CubicBezier) {
      // The end of a segment comes first in `points`, but `AddBezier` takes it last.
      for (size_t i = 0; i + 2 < points.size(); i += 3) AddBezier(points[i + 1], points[i + 2], points[i]);
      return;
    }
    // A piece runs from the second to the third of four knots, so both ends are doubled to give
    // the first and last pieces their outer neighbours. Points A and B make S, S, A, B, B and the
    // two pieces S to A and A to B. Without points there is no piece, and the object stays at its
    // start.
    std::vector<Vec3> knots = {start, start};
    knots.insert(knots.end(), points.begin(), points.end());
    knots.push_back(knots.back());
    for (size_t i = 0; i + 3 < knots.size(); ++i) {
      if (type == PathType::Linear) {
        Add(knots[i + 2]);
      } else {
        AddCurve([&](float t) { return glm::catmullRom(knots[i], knots[i + 1], knots[i + 2], knots[i + 3], t); });
      }
    }
  }

  Vec3 At(float share) const {
    // An ease that goes beyond 0 or 1 is held at the ends of the path.
    const float distance = Clamp01(share) * _distances.back();
    // Finds the first point strictly farther along, so the division below never meets a piece of
    // zero length, even with repeated points. With distances 0, 3 and 7, a share of 0.5 gives 3.5,
    // `next` is 2 and `along` is 0.5 / 4 = 0.125.
    const size_t next = std::ranges::upper_bound(_distances, distance) - _distances.begin();
    if (next == _points.size()) return _points.back();
    const float along = (distance - _distances[next - 1]) / (_distances[next] - _distances[next - 1]);
    return Lerp(_points[next - 1], _points[next], along);
  }

 private:
  static constexpr int PIECES = 32;

  void Add(Vec3 point) {
    _distances.push_back(_distances.back() + glm::distance(_points.back(), point));
    _points.push_back(point);
  }
  template <class F>
  void AddCurve(F pointAt) {
    // Begins at 1, since the point for 0 is already the last one of the line.
    for (int i = 1; i <= PIECES; ++i) Add(pointAt(static_cast<float>(i) / PIECES));
  }
  void AddBezier(Vec3 first, Vec3 second, Vec3 end) {
    // The start is copied, because `_points.back()` changes with each point added.
    AddCurve([&, start = _points.back()](float t) {
      const float u = 1 - t;
      return u * u * u * start + 3 * u * u * t * first + 3 * u * t * t * second + t * t * t * end;
    });
  }

  std::vector<Vec3> _points;
  std::vector<float> _distances;
};

Tween Along(ObjectRef object, Property property, std::vector<Vec3> points, float duration, PathType type) {
  // Checked here so that the caller gets the exception; thrown from the start of the step it would
  // only be logged and kill the tween.
  if (type == PathType::CubicBezier && points.size() % 3 != 0) {
    throw std::invalid_argument("a cubic path takes three points for each segment");
  }
  return Tween(object, duration, [=, points = std::move(points)] {
    // The line is built once, from where the object is when the step starts.
    return [=, line = Polyline(property.Get(*object), points, type)](float t) { property.Set(*object, line.At(t)); };
  });
}

}  // namespace

Tween Value(Lifetime target, float from, float to, float duration, std::function<void(float)> set) {
  const auto get = [from] { return from; };
  return To(target, get, std::move(set), to, duration);
}

// The callback is a step of a sequence tied to `target`, so it is not called if the target goes
// first.
Tween Delay(Lifetime target, float seconds, Tween::Callback callback) {
  return Sequence(target).AppendInterval(seconds).AppendCallback(std::move(callback));
}

Tween Move(ObjectRef object, Vec3 to, float duration) { return Whole(object, WORLD, to, duration); }
Tween MoveX(ObjectRef object, float to, float duration) { return OneAxis(object, WORLD, 0, to, duration); }
Tween MoveY(ObjectRef object, float to, float duration) { return OneAxis(object, WORLD, 1, to, duration); }
Tween LocalMove(ObjectRef object, Vec3 to, float duration) { return Whole(object, LOCAL, to, duration); }
Tween LocalMoveX(ObjectRef object, float to, float duration) { return OneAxis(object, LOCAL, 0, to, duration); }
Tween LocalMoveY(ObjectRef object, float to, float duration) { return OneAxis(object, LOCAL, 1, to, duration); }

Tween LocalMoveBy(ObjectRef object, Vec3 offset, float duration) {
  return Tween(object, duration, [=] {
    return [=, done = 0.0f](float t) mutable {
      // Adds only the change since the last call, leaving other movement intact. For an offset of
      // 10, t of 0.25 and then 0.6 adds 2.5 and then 3.5; a smaller t than before takes some back.
      object->SetLocalPosition(object->LocalPosition() + offset * (t - done));
      done = t;
    };
  });
}

Tween AnchoredMove(ObjectRef object, Vec2 to, float duration) { return Whole(object, ANCHORED, {to, 0}, duration); }
Tween AnchoredMoveX(ObjectRef object, float to, float duration) { return OneAxis(object, ANCHORED, 0, to, duration); }
Tween AnchoredMoveY(ObjectRef object, float to, float duration) { return OneAxis(object, ANCHORED, 1, to, duration); }
Tween SizeDelta(ObjectRef object, Vec2 to, float duration) {
  return Field(object, &SceneObject::SizeDelta, to, duration);
}

Tween Scale(ObjectRef object, Vec3 to, float duration) { return Whole(object, SCALE, to, duration); }
Tween Scale(ObjectRef object, float to, float duration) { return Whole(object, SCALE, Vec3(to), duration); }
Tween ScaleX(ObjectRef object, float to, float duration) { return OneAxis(object, SCALE, 0, to, duration); }
Tween ScaleY(ObjectRef object, float to, float duration) { return OneAxis(object, SCALE, 1, to, duration); }

Tween Rotate(ObjectRef object, Vec3 to, float duration, Turn turn) {
  return Tween(object, duration, [=] {
    Vec3 sweep = to - object->Rotation;
    // Brings each turn to between -180 and 180: from 350 to 10 the sweep of -340 becomes 20.
    for (int axis = 0; axis < 3 && turn == Turn::Shortest; ++axis) sweep[axis] = std::remainder(sweep[axis], 360.0f);
    // Counted back from `to`, so it ends exactly there. In the example it runs from -10, the same
    // angle as 350, up to 10.
    return [=](float t) { object->Rotation = to - sweep * (1 - t); };
  });
}

Tween Path(ObjectRef object, std::vector<Vec3> points, float duration, PathType type) {
  return Along(object, WORLD, std::move(points), duration, type);
}

Tween LocalPath(ObjectRef object, std::vector<Vec3> points, float duration, PathType type) {
  return Along(object, LOCAL, std::move(points), duration, type);
}

}  // namespace engine::tween
