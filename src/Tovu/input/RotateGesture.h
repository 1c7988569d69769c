#pragma once

#include "Tovu/input/Gesture.h"

/// One finger rolls the object about the camera's up and right axes.
class RotateGesture : public Gesture {
 public:
  RotateGesture() : Gesture(1) {}

  /// Degrees for ten pixels.
  float RotateSpeed = 2;

 private:
  void Bind(engine::Fields& fields) override;
  void OnTouches(std::span<const engine::Touch> touches) override;
};
