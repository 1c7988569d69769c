#pragma once

#include "engine/scene/Component.h"

namespace engine {

class DrawList;

/// Something that cameras see: a sprite, particles, a canvas in the world. A camera draws those on its layers by
/// rising `SortingOrder`, then from far to near along z, then in the order of the tree.
class Drawable : public Component {
 public:
  int SortingOrder = 0;

  /// The list's transform maps the object's own space to the screen; `worldToScreen` is the camera's.
  virtual void Draw(DrawList& list, const Mat4& worldToScreen) = 0;
};

}  // namespace engine
