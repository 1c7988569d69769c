/*
 * Finds the nearest box that a ray enters. `Raycast` filters the colliders by state and layer and
 * keeps the least distance from `DistanceAlong`, which takes the ray into the box's own space,
 * where the sides line up with the axes.
 */
#include "engine/render/BoxCollider.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace engine {

ENGINE_COMPONENT(BoxCollider);

void BoxCollider::Bind(Fields& fields) {
  fields("Center", Center);
  fields("Size", Size);
}

std::optional<RayHit> BoxCollider::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
  std::optional<RayHit> nearest;
  for (const Handle<BoxCollider>& collider : Scene::FindAll<BoxCollider>()) {
    if (!collider->IsRunning() || !Layers::Has(layers, collider->Object()->Layer)) continue;
    const std::optional<float> distance = collider->DistanceAlong(ray);
    if (!distance || *distance > maxDistance || (nearest && nearest->Distance <= *distance)) continue;
    nearest = RayHit{collider->Object(), ray.Origin + ray.Direction * *distance, *distance};
  }
  return nearest;
}

std::optional<float> BoxCollider::DistanceAlong(const Ray& ray) const {
  Mat4 toWorld = Object()->WorldMatrix();
  // A flat object often has no scale along z.
  if (toWorld[2] == Vec4(0)) toWorld[2].z = 1;
  if (glm::determinant(toWorld) == 0) return std::nullopt;
  const Mat4 toLocal = glm::inverse(toWorld);
  const Vec3 origin = Vec3(toLocal * Vec4(ray.Origin, 1)) - Center;
  // The direction is not normalised again, so distances along it remain world distances.
  const Vec3 direction = toLocal * Vec4(ray.Direction, 0);

  // Starting at 0 gives a ray from inside the box a distance of 0 and rules out boxes behind it.
  float enters = 0, leaves = INFINITY;
  for (int axis = 0; axis < 3; ++axis) {
    const float half = std::abs(Size[axis]) / 2;
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > half) return std::nullopt;
      continue;
    }
    // With a half size of 0.5, an origin of -3 and a direction of 1, the ray is between these
    // sides from 2.5 to 3.5.
    const float a = (-half - origin[axis]) / direction[axis], b = (half - origin[axis]) / direction[axis];
    enters = std::max(enters, std::min(a, b));
    leaves = std::min(leaves, std::max(a, b));
  }
  return enters <= leaves ? std::optional(enters) : std::nullopt;
}

}  // namespace engine
