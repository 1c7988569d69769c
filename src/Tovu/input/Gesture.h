#pragma once

#include <span>

#include "engine/input/Touch.h"
#include "engine/render/Camera.h"

/// Base of the touch gestures that turn and zoom their own object. They hold still while a `Panel` shows.
class Gesture : public engine::Component {
 public:
  bool IsEnableWhenPanelShow = false;

 protected:
  explicit Gesture(size_t fingers) : _fingers(fingers) {}

  void Bind(engine::Fields& fields) override;
  /// In each frame with exactly the gesture's number of fingers.
  virtual void OnTouches(std::span<const engine::Touch> touches) = 0;

  static bool AnyMoved(std::span<const engine::Touch> touches);
  /// The template's camera, or else the main one.
  engine::ObjectRef CameraObject() const;
  /// Turns the object in place by a rotation given in world space.
  void Turn(const glm::mat3& rotation);

 private:
  void OnUpdate() final;

  size_t _fingers;
  engine::Handle<engine::Camera> _camera;
};
