/*
 * Scales the object by the change in distance between two fingers, starting afresh when the second
 * one lands.
 */
#include "Tovu/input/ZoomGesture.h"

#include "engine/scene/Fields.h"

using namespace engine;

ENGINE_COMPONENT(ZoomGesture);

void ZoomGesture::Bind(Fields& fields) {
  Gesture::Bind(fields);
  fields("ZoomSpeed", ZoomSpeed);
  fields("ZoomMin", ZoomMin);
  fields("ZoomMax", ZoomMax);
}

void ZoomGesture::ModifyScale(float deltaMagnitude) {
  Object()->Scale = glm::clamp(Object()->Scale + deltaMagnitude, ZoomMin, ZoomMax);
}

void ZoomGesture::OnTouches(std::span<const Touch> touches) {
  const float distance = glm::distance(touches[0].Position, touches[1].Position);
  if (touches[1].Phase == TouchPhase::Began) {
    _lastDistance = distance;
  } else if (AnyMoved(touches)) {
    // Fingers that part from 100 to 102 pixels add 2 * 0.3 = 0.6 at the default speed.
    ModifyScale((distance - std::exchange(_lastDistance, distance)) * ZoomSpeed);
    IsZoomed = true;
  }
}
