#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A component that sizes or places rectangles at the end of each frame: first all widths (axis 0), then all heights
/// (axis 1), parents before their children.
class Layout : public Component {
 public:
  /// The room an object asks for: what its `LayoutElement` says, or else its layout group, or else its graphic.
  static float PreferredSize(const SceneObject& object, int axis);
  static float MinSize(const SceneObject& object, int axis);

  /// Lays out `object` and all below it now, for code that cannot wait for the end of the frame.
  static void Rebuild(ObjectRef object);
  static void ArrangeAll();

 protected:
  static void Resize(SceneObject& object, int axis, float size);

  virtual void Arrange(int axis) = 0;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
