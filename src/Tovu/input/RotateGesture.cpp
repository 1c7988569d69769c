/*
 * Turns a one-finger drag into a rotation about the camera's axes, skipping drags over the UI.
 */
#include "Tovu/input/RotateGesture.h"

#include <glm/gtx/euler_angles.hpp>

#include "engine/scene/Fields.h"
#include "engine/ui/Pointers.h"

using namespace engine;

namespace {

constexpr float UNITS_PER_PIXEL = 0.1f;

}  // namespace

ENGINE_COMPONENT(RotateGesture);

void RotateGesture::Bind(Fields& fields) {
  Gesture::Bind(fields);
  fields("RotateSpeed", RotateSpeed);
}

void RotateGesture::OnTouches(std::span<const Touch> touches) {
  if (!AnyMoved(touches) || Pointers::IsOverUi(touches[0].FingerId)) return;
  const Mat4 camera = CameraObject()->WorldMatrix();
  const Vec3 right = glm::normalize(Vec3(camera[0]));
  const Vec3 up = glm::normalize(Vec3(camera[1]));
  // At speed 2, a drag of 10 pixels to the right gives 10 * 0.1 * 2 = 2 degrees, applied as -2
  // about the up axis.
  const Vec2 travel = touches[0].Delta * UNITS_PER_PIXEL * RotateSpeed;
  const Vec3 angles = glm::radians(up * -travel.x + right * travel.y);
  Turn(glm::eulerAngleYXZ(angles.y, angles.x, angles.z));
}
