#pragma once

#include "engine/base/Math.h"

/// A heart counter that the lives manager can hand to the lives dialogs.
class IHeartHud {
 public:
  /// Raises the counter above open dialogs.
  virtual void SetTop() = 0;
  virtual void RevertToOriginLayer() = 0;
  /// In the world.
  virtual engine::Vec3 GetIconPos() const = 0;
  virtual void PlayShakeAnimation() = 0;
  virtual void SetAutoUpdate(bool isAuto) = 0;
  virtual void PlaySparks() = 0;

 protected:
  ~IHeartHud() = default;
};
