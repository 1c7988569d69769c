#pragma once

#include <optional>

#include "engine/render/Layers.h"
#include "engine/scene/Component.h"

namespace engine {

struct Ray {
  Vec3 Origin{0};
  /// Of length 1.
  Vec3 Direction{0, 0, 1};
};

/// Looks along its object's z axis and shows what is `Drawable` over the whole screen. Screen points are pixels from
/// the bottom left, with the depth in front of the camera as z.
class Camera : public Component {
 public:
  bool Orthographic = false;
  /// From the bottom of the screen to the top, in degrees.
  float FieldOfView = 60;
  /// Half the height that an orthographic camera sees. Left at 0, a unit is a pixel.
  float OrthographicSize = 0;
  /// The layers that it shows. A template lists them by name as `Layers`, or those to leave out as `HiddenLayers`.
  LayerMask CullingMask = Layers::ALL;
  /// Cameras draw by rising depth: those up to 0 under the screen's canvases, the others over them.
  int Depth = 0;
  /// Fills the screen before the camera draws.
  std::optional<Color> Background;
  /// A template sets this to false for a camera that `Main` must pass over.
  bool IsMain = true;

  /// The running main camera of least depth. Absent when there is none.
  static Handle<Camera> Main();

  Vec3 WorldToScreenPoint(Vec3 point) const;
  Vec3 ScreenToWorldPoint(Vec3 point) const;
  Ray ScreenPointToRay(Vec2 point) const;
  /// Gives screen pixels after the division by w.
  Mat4 WorldToScreenMatrix() const;

 private:
  void Bind(Fields& fields) override;
  /// For a perspective camera, at a depth of 1.
  float PixelsPerUnit() const;
  Mat4 ViewToWorld() const;
};

}  // namespace engine
