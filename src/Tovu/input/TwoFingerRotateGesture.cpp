/*
 * Measures how far the line between two fingers has turned since the last frame.
 */
#include "Tovu/input/TwoFingerRotateGesture.h"

#include <utility>

#include <glm/gtc/matrix_transform.hpp>

using namespace engine;

ENGINE_COMPONENT(TwoFingerRotateGesture);

void TwoFingerRotateGesture::OnTouches(std::span<const Touch> touches) {
  const Vec2 now = touches[1].Position - touches[0].Position;
  // A new second finger just sets the starting line, so the object does not jump.
  if (touches[1].Phase == TouchPhase::Began) {
    _rotationBeforePosition = now;
  } else if (AnyMoved(touches)) {
    const Vec2 before = std::exchange(_rotationBeforePosition, now);
    // From (0, 1) to (1, 0) this is atan2(1, 0), or 90 degrees.
    const float clockwise = std::atan2(now.x * before.y - before.x * now.y, glm::dot(now, before));
    const Vec3 axis = CameraObject()->Position() - Object()->Position();
    if (axis != Vec3(0)) Turn(glm::rotate(Mat4(1), clockwise, axis));
  }
}
