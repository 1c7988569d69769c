#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// `Simple` and `Sliced` draw alike: a sprite keeps its borders, if it has any.
enum class ImageType { Simple, Sliced, Tiled, Filled };

/// How a filled image grows: from an edge, or round its centre from the top.
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

/// A sprite on a canvas, or without one a rectangle of plain colour. A bare texture shows by `Sprite::FromTexture`.
class Image : public Graphic {
 public:
  Image() { RaycastTarget = true; }

  SpriteRef Sprite;
  /// Shown in place of `Sprite` while set.
  SpriteRef OverrideSprite;
  ImageType Type = ImageType::Simple;
  /// Fits the sprite into the rectangle without stretching it.
  bool PreserveAspect = false;
  /// Canvas units for each pixel of a sliced sprite's border or of a tile.
  float PixelScale = 1;
  FillMethod Fill = FillMethod::FromLeft;
  /// From 0 to 1; anything beyond counts as the nearer end.
  float FillAmount = 1;
  bool Grey = false;
  bool Additive = false;

  const SpriteRef& ShownSprite() const { return OverrideSprite ? OverrideSprite : Sprite; }
  /// Gives the object its sprite's size. A template gets this by leaving the object's size out.
  void SetNativeSize();

  void Draw(DrawList& list, const Rect& rect, engine::Color color) override;
  float PreferredWidth() const override;
  float PreferredHeight() const override;

 protected:
  void Bind(Fields& fields) override;

 private:
  void DrawWhole(DrawList& list, const Rect& rect, engine::Color color) const;
  void DrawTiles(DrawList& list, const Rect& rect, engine::Color color) const;
  void DrawFilled(DrawList& list, const Rect& rect, engine::Color color) const;
};

}  // namespace engine
