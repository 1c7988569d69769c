#pragma once

#include "Tovu/input/Gesture.h"

/// A pinch scales the object.
class ZoomGesture : public Gesture {
 public:
  ZoomGesture() : Gesture(2) {}

  /// Scale for each pixel that the fingers part.
  float ZoomSpeed = 0.3f;
  float ZoomMin = 1;
  float ZoomMax = 2;
  /// Set by the first pinch.
  bool IsZoomed = false;

  /// Adds to each axis of the scale, within the bounds.
  void ModifyScale(float deltaMagnitude);

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override { ZoomMax = std::max(ZoomMax, ZoomMin); }
  void OnTouches(std::span<const engine::Touch> touches) override;

  float _lastDistance = 0;
};
