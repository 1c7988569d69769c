/*
 * Passes the touches on to a derived gesture when their number fits, and offers it the shared
 * steps of finding the camera and turning the object.
 */
#include "Tovu/input/Gesture.h"

#include <glm/gtx/euler_angles.hpp>

#include "Tovu/panels/Panel.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"

using namespace engine;

void Gesture::Bind(Fields& fields) {
  fields("Camera", _camera);
  fields("IsEnableWhenPanelShow", IsEnableWhenPanelShow);
}

void Gesture::OnUpdate() {
  if (!IsEnableWhenPanelShow && Panel::ShowingCount > 0) return;
  if (Input::Touches().size() == _fingers) OnTouches(Input::Touches());
}

bool Gesture::AnyMoved(std::span<const Touch> touches) {
  return std::ranges::any_of(touches, [](const Touch& touch) { return touch.Phase == TouchPhase::Moved; });
}

ObjectRef Gesture::CameraObject() const { return (_camera ? _camera : Camera::Main())->Object(); }

// Multiplying from the left applies the turn in world space. The angles must be taken apart in the
// same YXZ order in which they were put together.
void Gesture::Turn(const glm::mat3& rotation) {
  Vec3 angles = glm::radians(Object()->WorldRotation());
  const Mat4 turned = Mat4(rotation) * glm::eulerAngleYXZ(angles.y, angles.x, angles.z);
  glm::extractEulerAngleYXZ(turned, angles.y, angles.x, angles.z);
  Object()->SetWorldRotation(glm::degrees(angles));
}
