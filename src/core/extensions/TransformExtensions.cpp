/*
 * Changes one component of a position, scale or rotation. The axis setters read the whole vector,
 * let With replace one component in a copy and write it back, so the other two keep the values
 * just read.
 */
#include "core/extensions/TransformExtensions.h"

using engine::Vec3;

namespace {

// The values serve as indices into a Vec3, so X must stay 0, Y 1 and Z 2.
enum Axis { X, Y, Z };

// Works on its own copy: With({1, 2, 3}, Y, 5) gives {1, 5, 3}.
Vec3 With(Vec3 vector, Axis axis, float value) {
  vector[axis] = value;
  return vector;
}

}  // namespace

inline namespace TransformExtensions {

void Reset(AnyObject tf) {
  tf->SetLocalPosition(Vec3(0));
  tf->Scale = Vec3(1);
  tf->Rotation = Vec3(0);
}

void SetLocalX(AnyObject tf, float x) { tf->SetLocalPosition(With(tf->LocalPosition(), X, x)); }
void SetLocalY(AnyObject tf, float y) { tf->SetLocalPosition(With(tf->LocalPosition(), Y, y)); }
void SetLocalZ(AnyObject tf, float z) { tf->SetLocalPosition(With(tf->LocalPosition(), Z, z)); }

// Under an unscaled, unturned parent at x = 10, SetX with 12 gives a local x of 2, while SetLocalX
// with 12 gives a world x of 22.
void SetX(AnyObject tf, float x) { tf->SetPosition(With(tf->Position(), X, x)); }
void SetY(AnyObject tf, float y) { tf->SetPosition(With(tf->Position(), Y, y)); }
void SetZ(AnyObject tf, float z) { tf->SetPosition(With(tf->Position(), Z, z)); }

void SetRotationX(AnyObject tf, float degrees) { tf->SetWorldRotation(With(tf->WorldRotation(), X, degrees)); }
void SetRotationY(AnyObject tf, float degrees) { tf->SetWorldRotation(With(tf->WorldRotation(), Y, degrees)); }
void SetRotationZ(AnyObject tf, float degrees) { tf->SetWorldRotation(With(tf->WorldRotation(), Z, degrees)); }

}  // namespace TransformExtensions
