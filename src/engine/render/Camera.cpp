/*
 * Converts between world points and screen pixels. `WorldToScreenMatrix` and `ScreenToWorldPoint`
 * undo each other and share `PixelsPerUnit` and `ViewToWorld`, so a change to the projection in
 * one must be matched in the other.
 */
#include "engine/render/Camera.h"

#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

LayerMask MaskOf(const Field& names) {
  LayerMask mask = 0;
  for (const Field& name : names.Items()) mask |= Layers::Mask(name.As<std::string>());
  return mask;
}

}  // namespace

ENGINE_COMPONENT(Camera);

void Camera::Bind(Fields& fields) {
  fields("Orthographic", Orthographic);
  fields("FieldOfView", FieldOfView);
  fields("OrthographicSize", OrthographicSize);
  fields("Depth", Depth);
  fields("Background", Background);
  fields("IsMain", IsMain);
  if (const auto shown = fields.Take("Layers")) CullingMask = MaskOf(*shown);
  // Comes after `Layers`, so that a layer named in both lists stays hidden.
  if (const auto hidden = fields.Take("HiddenLayers")) CullingMask &= ~MaskOf(*hidden);
}

Handle<Camera> Camera::Main() {
  Handle<Camera> main;
  for (const Handle<Camera>& camera : Scene::FindAll<Camera>()) {
    // A camera that sees no world, such as a canvas's, is orthographic and in pixels.
    const bool seesPixels = camera->Orthographic && camera->OrthographicSize == 0;
    if (camera->IsEnabled() && camera->IsMain && !seesPixels && (!main || camera->Depth < main->Depth)) main = camera;
  }
  return main;
}

float Camera::PixelsPerUnit() const {
  const float halfHeight = Screen::Size().y / 2;
  // With a height of 1080 and a field of 90 degrees this is 540 / tan(45°) = 540.
  if (!Orthographic) return halfHeight / std::tan(glm::radians(FieldOfView) / 2);
  return OrthographicSize > 0 ? halfHeight / OrthographicSize : 1;
}

Mat4 Camera::ViewToWorld() const {
  Mat4 matrix = Object()->WorldMatrix();
  // Takes out the object's scale, which would otherwise zoom the picture.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] = glm::normalize(matrix[axis]);
  return matrix;
}

Mat4 Camera::WorldToScreenMatrix() const {
  const Vec2 center = Screen::Size() / 2.f;
  Mat4 projection(1);
  projection[0].x = projection[1].y = PixelsPerUnit();
  if (Orthographic) {
    projection[3] = Vec4(center, 0, 1);
  } else {
    // Puts the depth into w and the centre times the depth into x and y, so the division by w
    // shrinks by depth but leaves the centre in place.
    projection[2] = Vec4(center, 1, 1);
    projection[3] = Vec4(0);
  }
  return projection * glm::inverse(ViewToWorld());
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
  const Vec4 projected = WorldToScreenMatrix() * Vec4(point, 1);
  // z is not divided, so it stays the depth that `ScreenToWorldPoint` takes.
  return {Vec2(projected) / projected.w, projected.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
  const Vec2 offset = (Vec2(point) - Screen::Size() / 2.f) / PixelsPerUnit();
  return ViewToWorld() * Vec4(Orthographic ? offset : offset * point.z, point.z, 1);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  // Far enough that the rounding of the two ends does not turn the ray.
  constexpr float FAR = 1000;
  // At depth 0 a perspective camera gives its own position for any pixel, an orthographic one a
  // point on its plane.
  const Vec3 origin = ScreenToWorldPoint({point, 0});
  return {origin, glm::normalize(ScreenToWorldPoint({point, FAR}) - origin)};
}

}  // namespace engine
