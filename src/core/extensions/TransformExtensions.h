#pragma once

#include "core/extensions/AnyObject.h"

/// Setters for one part of an object's position, scale or rotation.
inline namespace TransformExtensions {

/// Back to the parent's origin, unscaled and unturned.
void Reset(AnyObject tf);
inline void SetScale(AnyObject tf, float scale) { tf->SetScale(scale); }
inline void SetScaleX(AnyObject tf, float x) { tf->Scale.x = x; }
inline void SetScaleY(AnyObject tf, float y) { tf->Scale.y = y; }
inline void SetScaleZ(AnyObject tf, float z) { tf->Scale.z = z; }

void SetLocalX(AnyObject tf, float x);
void SetLocalY(AnyObject tf, float y);
void SetLocalZ(AnyObject tf, float z);

// In the world.
void SetX(AnyObject tf, float x);
void SetY(AnyObject tf, float y);
void SetZ(AnyObject tf, float z);
void SetRotationX(AnyObject tf, float degrees);
void SetRotationY(AnyObject tf, float degrees);
void SetRotationZ(AnyObject tf, float degrees);

}  // namespace TransformExtensions
