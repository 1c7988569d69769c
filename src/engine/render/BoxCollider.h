#pragma once

#include <optional>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace engine {

struct RayHit {
  ObjectRef Object;
  Vec3 Point{0};
  float Distance = 0;
};

/// A box in its object's own space that rays can hit.
class BoxCollider : public Component {
 public:
  Vec3 Center{0};
  Vec3 Size{1};

  /// The nearest running collider on one of `layers` that the ray enters within `maxDistance`.
  static std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = Layers::ALL);

 private:
  void Bind(Fields& fields) override;
  std::optional<float> DistanceAlong(const Ray& ray) const;
};

}  // namespace engine
