#pragma once

#include <optional>

#include "engine/render/Drawable.h"
#include "engine/render/Primitive.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A second picture laid over a sprite's shape, such as gold that breaks away.
struct SpriteCoating {
  /// Stretched over the sprite's frame. Null for no coating.
  SpriteRef Coat;
  /// Also stretched over the frame. The coat shows where it is opaque; outside its frame it is transparent.
  SpriteRef Mask;
  /// The point (u, v) of the frame, from its bottom left, looks at the mask at (u, v) plus this.
  Vec2 MaskOffset{0};
  /// From 0 to 1, how far the whole coat has faded.
  float Removed = 0;
};

/// Shows a sprite in the world, with its pivot at the object's position.
class SpriteRenderer : public Drawable {
 public:
  SpriteRef Sprite;
  /// Red, green and blue multiply in linear light, so that a dark tint leaves the picture readable.
  engine::Color Color;
  /// In units. When set, the sprite is nine-sliced or stretched to it.
  std::optional<Vec2> Size;
  bool FlipX = false;
  bool FlipY = false;
  BlendMode Blend = BlendMode::Alpha;
  SpriteCoating Coating;
  /// A line round the sprite's shape, this many of the sprite's pixels wide.
  bool Outlined = false;
  float OutlineWidth = 9;
  engine::Color OutlineColor;

  /// The sprite's frame in the object's own space.
  Rect LocalBounds() const;
  void Draw(DrawList& list, const Mat4& worldToScreen) override;

 private:
  void Bind(Fields& fields) override;
  void DrawOutline(DrawList& list, const Rect& frame) const;
  void DrawPicture(DrawList& list, const Rect& frame, engine::Color tint) const;
};

}  // namespace engine
