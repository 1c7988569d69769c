#pragma once

#include "engine/scene/Component.h"

namespace engine {

class DrawList;

/// Something that a canvas draws in its object's rectangle, under the object's children.
class Graphic : public Component {
 public:
  engine::Color Color;
  /// Whether its rectangle takes touches, however transparent it is. On by default for images only.
  bool RaycastTarget = false;

  /// The list's transform maps the object's own space, which `rect` is in, to the screen. `color` is `Color` faded by
  /// the groups above. Must not change the scene.
  virtual void Draw(DrawList& list, const Rect& rect, engine::Color color) = 0;

  /// The room that it asks of a layout. Asked every frame; the height after the width has been settled.
  virtual float PreferredWidth() const;
  virtual float PreferredHeight() const;

 protected:
  void Bind(Fields& fields) override;
};

}  // namespace engine
