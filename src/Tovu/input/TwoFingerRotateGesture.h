#pragma once

#include "Tovu/input/Gesture.h"

/// Two fingers twist the object about the line from it to the camera.
class TwoFingerRotateGesture : public Gesture {
 public:
  TwoFingerRotateGesture() : Gesture(2) {}

 private:
  void OnTouches(std::span<const engine::Touch> touches) override;

  /// From the first finger to the second, in the last frame.
  engine::Vec2 _rotationBeforePosition{0};
};
