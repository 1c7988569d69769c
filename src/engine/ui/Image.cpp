/*
 * Draws a sprite or a plain rectangle into a draw list as a whole, as tiles, or partly filled.
 * Drawing first settles the area and the list's shading and blending, then hands over to one of
 * three helpers, and puts the list's state back at the end. Straight fills clip the whole picture,
 * while round ones build a fan of triangles with a softened moving edge. Binding can also size the
 * object from its sprite.
 */
#include "engine/ui/Image.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

/// The largest rectangle of this shape within `rect`, placed by the pivot.
Rect FitInto(const Rect& rect, Vec2 shape, Vec2 pivot) {
  // The tighter axis sets the scale: a 50 by 50 shape in 200 by 100 becomes 100 by 100, and a
  // pivot of 0.5 leaves 50 on either side.
  const Vec2 size = shape * std::min(rect.Width / shape.x, rect.Height / shape.y);
  const Vec2 corner = rect.Min() + (rect.Size() - size) * pivot;
  return {corner.x, corner.y, size.x, size.y};
}

Rect FilledPart(Rect rect, FillMethod method, float amount) {
  // The origin moves while the size is still whole, so the far edge stays put: 200 wide at 0.25
  // from the right starts 150 further on and is 50 wide.
  if (method == FillMethod::FromRight) rect.X += rect.Width * (1 - amount);
  if (method == FillMethod::FromTop) rect.Y += rect.Height * (1 - amount);
  (method == FillMethod::FromLeft || method == FillMethod::FromRight ? rect.Width : rect.Height) *= amount;
  return rect;
}

/// Where a ray from `center`, this many turns clockwise from straight up, leaves `box`.
Vec2 EdgePoint(const Rect& box, Vec2 center, float turns) {
  const float angle = turns * 2 * std::numbers::pi_v<float>;
  const Vec2 direction(std::sin(angle), std::cos(angle));
  float reach = INFINITY;
  for (int axis = 0; axis < 2; ++axis) {
    // Each axis gives the distance to the side that the ray heads for, and the nearer one is where
    // it leaves. An axis without movement is skipped, as it would divide by zero.
    const float edge = direction[axis] > 0 ? box.Max()[axis] : box.Min()[axis];
    if (direction[axis] != 0) reach = std::min(reach, (edge - center[axis]) / direction[axis]);
  }
  return center + direction * reach;
}

float TurnsOf(Vec2 direction) {
  // With x passed first, zero is straight up and angles grow clockwise. The left half comes out
  // negative, so straight left turns from -0.25 into 0.75.
  const float turns = std::atan2(direction.x, direction.y) / (2 * std::numbers::pi_v<float>);
  return turns < 0 ? turns + 1 : turns;
}

/// Draws the slice between two angles, in turns, as a fan of triangles.
void DrawSector(DrawList& list, const Sprite* sprite, const Rect& rect, Color color, float from, float to) {
  // The fan is cut in the sprite's frame, and only from the part that the texture holds.
  const Vec2 frame = sprite ? sprite->Size : rect.Size();
  const Rect box = sprite ? sprite->Trim : Rect{0, 0, frame.x, frame.y};
  const Vec2 center = glm::clamp(frame / 2.f, box.Min(), box.Max());
  const auto vertex = [&](Vec2 point) {
    return Vertex{rect.Min() + point / frame * rect.Size(), sprite ? sprite->UvAt(point) : Vec2(0), color};
  };
  // Clockwise from the top right, so that the corners come in rising angle and the fan never folds
  // back. From 0 to 0.5 in a square, those at 0.125 and 0.375 are passed, which makes three
  // triangles.
  const std::array<Vec2, 4> corners = {box.Max(), Vec2(box.Max().x, box.Y), box.Min(), Vec2(box.X, box.Max().y)};
  Vec2 last = EdgePoint(box, center, from);
  const auto sweepTo = [&](Vec2 point) {
    list.AddTriangle(sprite ? sprite->Texture.get() : nullptr, vertex(center), vertex(last), vertex(point));
    last = point;
  };
  for (const Vec2 corner : corners) {
    if (const float turns = TurnsOf(corner - center); turns > from && turns < to) sweepTo(corner);
  }
  sweepTo(EdgePoint(box, center, to));

  // A strip that fades out over one pixel smooths the edge that sweeps round; the one at the top is upright.
  const bool clockwise = from == 0;
  const Vec2 tip = EdgePoint(box, center, clockwise ? to : from);
  const float pixels = glm::distance(list.ToScreen(vertex(center).Position), list.ToScreen(vertex(tip).Position));
  if (!(pixels > 1)) return;
  // At right angles to the moving edge, away from the slice, and about a pixel long: 50 units that
  // span 100 pixels give half a unit.
  const Vec2 outwards = Vec2(tip.y - center.y, center.x - tip.x) / (clockwise ? pixels : -pixels);
  const auto faded = [&](Vec2 point) {
    Vertex beyond = vertex(glm::clamp(point + outwards, box.Min(), box.Max()));
    beyond.Tint.A = 0;
    return beyond;
  };
  list.AddQuad(sprite ? sprite->Texture.get() : nullptr, {vertex(center), vertex(tip), faded(tip), faded(center)});
}

}  // namespace

ENGINE_COMPONENT(Image);

void Image::Bind(Fields& fields) {
  Graphic::Bind(fields);
  fields("Sprite", Sprite);
  fields("Type", Type);
  fields("PreserveAspect", PreserveAspect);
  fields("PixelScale", PixelScale);
  fields("Fill", Fill);
  fields("FillAmount", FillAmount);
  fields("Grey", Grey);
  fields("Additive", Additive);
  // Must follow the binding of the sprite, whose size is taken here.
  if (Object()->SizeDelta == Vec2(0) && Object()->AnchorMin == Object()->AnchorMax) SetNativeSize();
}

void Image::SetNativeSize() {
  if (!ShownSprite()) return;
  const ObjectRef object = Object();
  const Vec3 position = object->LocalPosition();
  // The anchors close up to one point, since only then is `SizeDelta` the size itself. Anchors
  // from 0 to 1 with a pivot of 0.5 meet at 0.5. That would shift the object, hence the saved
  // position.
  object->AnchorMin = object->AnchorMax = object->AnchorMin + (object->AnchorMax - object->AnchorMin) * object->Pivot;
  object->SizeDelta = ShownSprite()->Size;
  object->SetLocalPosition(position);
}

float Image::PreferredWidth() const { return ShownSprite() ? ShownSprite()->Size.x : Graphic::PreferredWidth(); }

float Image::PreferredHeight() const { return ShownSprite() ? ShownSprite()->Size.y : Graphic::PreferredHeight(); }

void Image::Draw(DrawList& list, const Rect& rect, engine::Color color) {
  if (rect.Width <= 0 || rect.Height <= 0) return;
  const Rect area = PreserveAspect && ShownSprite() ? FitInto(rect, ShownSprite()->Size, Object()->Pivot) : rect;
  if (Grey) list.SetShading(Shading::Grey);
  if (Additive) list.SetBlend(BlendMode::Additive);
  if (Type == ImageType::Filled && FillAmount < 1) {
    DrawFilled(list, area, color);
  } else if (Type == ImageType::Tiled && ShownSprite()) {
    DrawTiles(list, area, color);
  } else {
    DrawWhole(list, area, color);
  }
  list.SetShading(Shading::Textured);
  list.SetBlend(BlendMode::Alpha);
}

void Image::DrawWhole(DrawList& list, const Rect& rect, engine::Color color) const {
  if (!ShownSprite()) {
    list.AddRect(rect, color);
  } else if (PreserveAspect) {
    list.AddSprite(*ShownSprite(), rect, color);
  } else {
    list.AddSliced(*ShownSprite(), rect, color, PixelScale);
  }
}

void Image::DrawTiles(DrawList& list, const Rect& rect, engine::Color color) const {
  // At least one unit, so that the count stays finite. A tile of 32 in a rectangle of 100 by 40
  // needs 4 columns and 2 rows, and the clip cuts the excess.
  const Vec2 tile = glm::max(ShownSprite()->Size * PixelScale, Vec2(1));
  const glm::ivec2 count(glm::ceil(rect.Size() / tile));
  list.PushClip(rect);
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      // Rows run down from the top left, and a tile's corner is its lower one, hence the extra
      // row.
      const Vec2 corner = Vec2(rect.X, rect.Max().y) + tile * Vec2(column, -row - 1);
      list.AddSprite(*ShownSprite(), {corner.x, corner.y, tile.x, tile.y}, color);
    }
  }
  list.PopClip();
}

void Image::DrawFilled(DrawList& list, const Rect& rect, engine::Color color) const {
  if (!(FillAmount > 0)) return;
  if (Fill == FillMethod::Clockwise) return DrawSector(list, ShownSprite().get(), rect, color, 0, FillAmount);
  if (Fill == FillMethod::Anticlockwise) return DrawSector(list, ShownSprite().get(), rect, color, 1 - FillAmount, 1);
  // The picture keeps its full size behind the clip, so filling uncovers it rather than squeezing
  // it.
  list.PushClip(FilledPart(rect, Fill, FillAmount));
  DrawWhole(list, rect, color);
  list.PopClip();
}

}  // namespace engine
