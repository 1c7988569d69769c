/*
 * Turns a sprite and its settings into entries of a `DrawList`. `Draw` works out the frame in the
 * object's own space, mirrors it if asked, then adds the outline, the picture and the coating in
 * that order. Blend mode and shading are state of the list, so they are put back after use.
 */
#include "engine/render/SpriteRenderer.h"

#include <numbers>

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

/// With sRGB taken as a power curve, a factor in linear light is another factor on the stored values. So the tint is
/// converted once, and no pixel has to be.
Color AsStoredFactor(Color linear) {
  constexpr float GAMMA = 2.2f;
  // A factor of 0.5 becomes 0.5 ^ (1 / 2.2), about 0.73. Values are held between 0 and 1; alpha is
  // passed on unconverted.
  const auto convert = [](float value) { return value >= 1 ? 1 : std::pow(std::max(value, 0.f), 1 / GAMMA); };
  return {convert(linear.R), convert(linear.G), convert(linear.B), linear.A};
}

}  // namespace

ENGINE_COMPONENT(SpriteRenderer);

void SpriteRenderer::Bind(Fields& fields) {
  fields("Sprite", Sprite);
  fields("Color", Color);
  fields("Size", Size);
  fields("FlipX", FlipX);
  fields("FlipY", FlipY);
  fields("Blend", Blend);
  fields("SortingOrder", SortingOrder);
  fields("Outlined", Outlined);
  fields("OutlineWidth", OutlineWidth);
  fields("OutlineColor", OutlineColor);
}

Rect SpriteRenderer::LocalBounds() const {
  if (!Sprite) return {};
  // A frame of 200 by 100 pixels at 100 pixels per unit is 2 by 1 units; a central pivot puts its
  // corner at (-1, -0.5).
  const Vec2 size = Size.value_or(Sprite->Size / Sprite->PixelsPerUnit);
  return {-size.x * Sprite->Pivot.x, -size.y * Sprite->Pivot.y, size.x, size.y};
}

void SpriteRenderer::Draw(DrawList& list, const Mat4&) {
  if (!Sprite) return;
  Rect frame = LocalBounds();
  // Mirrors about the pivot: a frame from -0.5 to 1.5 becomes X 0.5 with width -2, so it runs from
  // 0.5 to -1.5. The negative size is what turns the picture round.
  if (FlipX) frame = {-frame.X, frame.Y, -frame.Width, frame.Height};
  if (FlipY) frame = {frame.X, -frame.Y, frame.Width, -frame.Height};
  const engine::Color tint = AsStoredFactor(Color);

  list.SetBlend(Blend);
  if (Outlined) DrawOutline(list, frame);
  DrawPicture(list, frame, tint);
  if (Coating.Coat) {
    list.AddCoating(*Sprite, frame, tint.WithAlpha(tint.A * (1 - Coating.Removed)), *Coating.Coat, Coating.Mask.get(),
                    Coating.MaskOffset);
  }
  list.SetBlend(BlendMode::Alpha);
}

void SpriteRenderer::DrawOutline(DrawList& list, const Rect& frame) const {
  constexpr int COPIES = 8;
  const float width = OutlineWidth / Sprite->PixelsPerUnit;
  list.SetShading(Shading::Silhouette);
  // Eight silhouettes, each shifted by the line's width and 45 degrees on from the last, together
  // form the line.
  for (int copy = 0; copy < COPIES; ++copy) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(copy) / COPIES;
    const Rect moved{frame.X + width * std::cos(angle), frame.Y + width * std::sin(angle), frame.Width, frame.Height};
    // Multiplied by the renderer's own alpha, so that the outline fades along with the picture.
    DrawPicture(list, moved, OutlineColor.WithAlpha(OutlineColor.A * Color.A));
  }
  list.SetShading(Shading::Textured);
}

void SpriteRenderer::DrawPicture(DrawList& list, const Rect& frame, engine::Color tint) const {
  if (Size) {
    list.AddSliced(*Sprite, frame, tint, 1 / Sprite->PixelsPerUnit);
  } else {
    list.AddSprite(*Sprite, frame, tint);
  }
}

}  // namespace engine
