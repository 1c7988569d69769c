/*
 * Turns shapes in local coordinates into primitives in screen pixels, each with its bounds and the
 * GL state that it needs. Shapes pass through `Add`, which applies the current transform, blend
 * mode, shading, clip and masks and drops what cannot show. Clips and masks are stacks: each
 * `PushClip` needs its `PopClip`, and a mask takes `BeginMask`, its shapes, `EndMask`, the content
 * and `PopMask`, in that order. `Reset` returns all of this to its start and empties the list.
 */
#include "engine/render/DrawList.h"

#include <cmath>
#include <stdexcept>

#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr size_t STENCIL_BITS = 8;

// The comparison is false for NaN too, which therefore becomes 0. A value of 0.5 gives 127.5,
// rounded to 128.
uint8_t ToByte(float value) { return value > 0 ? static_cast<uint8_t>(std::lround(std::min(value, 1.f) * 255)) : 0; }
uint16_t ToShort(float value) {
  return value > 0 ? static_cast<uint16_t>(std::lround(std::min(value, 1.f) * 65535)) : 0;
}

/// With premultiplied colours, adding is blending with an alpha of 0, so both modes share a draw call.
std::array<uint8_t, 4> Premultiplied(const Color& color, BlendMode blend) {
  const float alpha = std::min(color.A, 1.f);
  if (!(alpha > 0)) return {};
  // Red 1 and green 0.5 at alpha 0.5 give the bytes 128 and 64, with 128 for alpha, or 0 when
  // additive.
  return {ToByte(color.R * alpha), ToByte(color.G * alpha), ToByte(color.B * alpha),
          ToByte(blend == BlendMode::Additive ? 0 : alpha)};
}

/// The pixels from `low` to `high`, within the screen.
PixelBox ToPixels(Vec2 low, Vec2 high, Vec2 screen) {
  const auto within = [](float value, float size) {
    // The cast drops the fraction, which suits a low edge; callers round a high edge themselves
    // beforehand.
    return static_cast<int16_t>(value > 0 ? std::min(value, size) : 0);
  };
  return {within(low.x, screen.x), within(low.y, screen.y), within(high.x, screen.x), within(high.y, screen.y)};
}

PixelBox BoundsOf(const std::array<ScreenVertex, 4>& corners, Vec2 screen) {
  Vec2 low(corners[0].X, corners[0].Y), high = low;
  for (const ScreenVertex& corner : corners) {
    // `ToScreen` gives NaN for a point behind the camera, so a shape with even one such corner
    // gets an empty box and is left out whole.
    if (!std::isfinite(corner.X + corner.Y)) return {};
    low = {std::min(low.x, corner.X), std::min(low.y, corner.Y)};
    high = {std::max(high.x, corner.X), std::max(high.y, corner.Y)};
  }
  if (low.x == high.x || low.y == high.y) return {};
  return ToPixels(low, {std::ceil(high.x), std::ceil(high.y)}, screen);
}

float TexelsPerPixel(const Texture& texture, const ScreenVertex& from, const ScreenVertex& to) {
  const float u = (to.U - from.U) * static_cast<float>(texture.Width());
  const float v = (to.V - from.V) * static_cast<float>(texture.Height());
  const float x = to.X - from.X, y = to.Y - from.Y;
  // An edge of 200 texels over 100 pixels gives 2. The lower limit avoids a division by zero for
  // an edge without length.
  return std::sqrt((u * u + v * v) / std::max(x * x + y * y, 1e-6f));
}

std::array<Vertex, 4> CornersOf(const Rect& rect, const Rect& uv, Color tint) {
  const float right = rect.X + rect.Width, top = rect.Y + rect.Height;
  // The order is bottom left, bottom right, top right, top left, and `Hides` in the batcher
  // depends on it. v runs downwards in a picture, so the bottom corners take the larger v.
  return {{{{rect.X, rect.Y}, {uv.X, uv.Y + uv.Height}, tint},
           {{right, rect.Y}, {uv.X + uv.Width, uv.Y + uv.Height}, tint},
           {{right, top}, {uv.X + uv.Width, uv.Y}, tint},
           {{rect.X, top}, {uv.X, uv.Y}, tint}}};
}

Rect Overlap(const Rect& a, const Rect& b) {
  const float left = std::max(a.X, b.X), bottom = std::max(a.Y, b.Y);
  // For rectangles that lie apart, the width or height comes out negative, which `AddPart` checks
  // for.
  return {left, bottom, std::min(a.X + a.Width, b.X + b.Width) - left,
          std::min(a.Y + a.Height, b.Y + b.Height) - bottom};
}

/// Where `part` of `from` lands when `from` is stretched over `to`.
Rect Stretch(const Rect& part, const Rect& from, const Rect& to) {
  const float scaleX = to.Width / from.Width, scaleY = to.Height / from.Height;
  return {to.X + (part.X - from.X) * scaleX, to.Y + (part.Y - from.Y) * scaleY, part.Width * scaleX,
          part.Height * scaleY};
}

Rect FrameOf(const Sprite& sprite) { return {0, 0, sprite.Size.x, sprite.Size.y}; }

/// The four lines that cut a length into two borders and a middle.
std::array<float, 4> Cuts(float start, float length, float before, float after) {
  // Borders that do not fit shrink in proportion: 30 and 30 in a length of 40 are scaled by 2/3,
  // giving cuts at 0, 20, 20 and 40. Two borders of 0 never reach the division.
  const float fit = before + after > std::abs(length) ? std::abs(length) / (before + after) : 1;
  // A negative length mirrors the cuts: from 100 over -100 with borders of 10 they lie at 100, 90,
  // 10 and 0.
  const float scale = std::copysign(fit, length);
  return {start, start + before * scale, start + length - after * scale, start + length};
}

}  // namespace

void DrawList::Reset(Vec2 screenSize) {
  _primitives.clear();
  _clips.clear();
  _masks.clear();
  _transform = Mat4(1);
  _screenSize = screenSize;
  _blend = BlendMode::Alpha;
  _shading = Shading::Textured;
  _formingMask = false;
  _stencilBits = _stencilValue = 0;
}

Vec2 DrawList::ToScreen(Vec2 local) const {
  const Mat4& m = _transform;
  // Local points have a z of 0, so the third column of the matrix plays no part.
  const float w = m[0].w * local.x + m[1].w * local.y + m[3].w;
  // A point behind the camera has no place on the screen.
  const float scale = w > 0 ? 1 / w : NAN;
  return {(m[0].x * local.x + m[1].x * local.y + m[3].x) * scale,
          (m[0].y * local.x + m[1].y * local.y + m[3].y) * scale};
}

PixelBox DrawList::WholeScreen() const { return ToPixels({0, 0}, _screenSize, _screenSize); }

// Returns null if the shape was dropped. Otherwise the pointer is good only until the next
// primitive is added, since the list may then move.
Primitive* DrawList::Add(const Texture* texture, const std::array<Vertex, 4>& corners, bool opaque) {
  Primitive primitive{};
  // Only the shape of a mask matters, so it is kept even with a transparent tint.
  bool shows = _formingMask;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 position = ToScreen(corners[i].Position);
    const std::array<uint8_t, 4> tint = Premultiplied(corners[i].Tint, _blend);
    primitive.Corners[i] = {position.x, position.y, corners[i].Uv.x, corners[i].Uv.y, tint, {}};
    shows = shows || tint != std::array<uint8_t, 4>{};
    // An additive tint has an alpha of 0, so it is never taken for opaque.
    opaque = opaque && tint[3] == 255;
  }
  const PixelBox bounds = BoundsOf(primitive.Corners, _screenSize);
  primitive.Bounds = _clips.empty() ? bounds : bounds.Intersection(_clips.back());
  if (!shows || primitive.Bounds.Empty()) return nullptr;

  DrawState& state = primitive.State;
  // What the clip does not cut can share a draw call with things outside it.
  state.Clip = primitive.Bounds == bounds ? WholeScreen() : _clips.back();
  if (texture) {
    const auto& [a, b, c, d] = primitive.Corners;
    primitive.Textures[0] = texture;
    state.TextureIds[0] = texture->Id();
    // The edge that is shrunk least decides, so a picture squeezed in one direction keeps its
    // detail in the other.
    state.Level = texture->LevelFor(std::min(TexelsPerPixel(*texture, a, b), TexelsPerPixel(*texture, b, c)));
    state.Shader = _formingMask ? Shading::Cutout : _shading;
  }
  if (_formingMask) {
    // The outermost mask uses bit 1, the next one 2, then 4. The shape is not tested against the
    // outer masks; the content is, as `_stencilBits` gathers the bits of all the masks around it.
    state.SetsBit = static_cast<uint8_t>(1 << (_masks.size() - 1));
  } else {
    state.Opaque = opaque;
    state.StencilBits = _stencilBits;
    state.StencilValue = _stencilValue;
  }
  return &_primitives.emplace_back(primitive);
}

void DrawList::AddQuad(const Texture* texture, const std::array<Vertex, 4>& corners) {
  // Without a texture the tint alone tells whether the quad is opaque. Nothing here is known about
  // a texture's own pixels, so a textured quad counts as see-through.
  Add(texture, corners, !texture);
}

void DrawList::AddTriangle(const Texture* texture, const Vertex& a, const Vertex& b, const Vertex& c) {
  // Repeating the last corner leaves the second half of the quad without area.
  AddQuad(texture, {a, b, c, c});
}

void DrawList::AddRect(const Rect& rect, Color color) { AddQuad(nullptr, CornersOf(rect, {}, color)); }

void DrawList::AddRect(const Texture* texture, const Rect& rect, const Rect& uv, Color tint) {
  AddQuad(texture, CornersOf(rect, uv, tint));
}

Primitive* DrawList::AddPart(const Sprite& sprite, const Rect& part, const Rect& rect, Color tint) {
  // `part` is in the sprite's own units. Cutting it to the trimmed picture and stretching the
  // remainder in proportion leaves the empty margin undrawn without shifting the rest.
  const Rect held = Overlap(part, sprite.Trim);
  if (held.Width <= 0 || held.Height <= 0) return nullptr;
  // The low corner of the uv is the top left of the part, matching `CornersOf`.
  const Vec2 low = sprite.UvAt({held.X, held.Y + held.Height}), high = sprite.UvAt({held.X + held.Width, held.Y});
  const Rect uv{low.x, low.y, high.x - low.x, high.y - low.y};
  return Add(sprite.Texture.get(), CornersOf(Stretch(held, part, rect), uv, tint), sprite.Opaque);
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& rect, Color tint) {
  AddPart(sprite, FrameOf(sprite), rect, tint);
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& rect, Color tint, float borderScale, bool fillCenter) {
  const SpriteBorder& border = sprite.Border;
  if (!border.Any()) return AddSprite(sprite, rect, tint);
  const auto fromX = Cuts(0, sprite.Size.x, border.Left, border.Right);
  const auto fromY = Cuts(0, sprite.Size.y, border.Bottom, border.Top);
  const auto toX = Cuts(rect.X, rect.Width, border.Left * borderScale, border.Right * borderScale);
  const auto toY = Cuts(rect.Y, rect.Height, border.Bottom * borderScale, border.Top * borderScale);
  // Where the borders meet in the sprite, the line between them is what gets stretched.
  constexpr float THINNEST = 0.01f;

  // Slices can be dropped, so the ones added are found by where the list stood, not by a count of
  // nine.
  const size_t first = _primitives.size();
  for (size_t y = 0; y < 3; ++y) {
    for (size_t x = 0; x < 3; ++x) {
      if (x == 1 && y == 1 && !fillCenter) continue;
      const Rect part{fromX[x], fromY[y], std::max(fromX[x + 1] - fromX[x], THINNEST),
                      std::max(fromY[y + 1] - fromY[y], THINNEST)};
      AddPart(sprite, part, {toX[x], toY[y], toX[x + 1] - toX[x], toY[y + 1] - toY[y]}, tint);
    }
  }
  if (!sprite.Texture) return;
  // All slices sample the level that suits the corners, or their seams would show.
  const float texels = sprite.Uv.Width * static_cast<float>(sprite.Texture->Width()) / sprite.Trim.Width;
  // One unit of a corner is `borderScale` local units long. With 2 texels to the unit, a scale of
  // 0.5 and no other transform, that is 2 / 0.5 = 4 texels per pixel.
  const uint8_t level = sprite.Texture->LevelFor(texels / glm::distance(ToScreen({0, 0}), ToScreen({borderScale, 0})));
  for (size_t i = first; i < _primitives.size(); ++i) _primitives[i].State.Level = level;
}

void DrawList::ShareLevel(size_t first) {
  const std::span<Primitive> shared = std::span(_primitives).subspan(first);
  if (shared.empty()) return;
  // `DENSE` ranks as sharper than any numbered level, whatever its own value.
  const auto blur = [](const Primitive& one) { return one.State.Level == Texture::DENSE ? -1 : int{one.State.Level}; };
  const Primitive& sharpest = *std::ranges::min_element(shared, {}, blur);
  for (Primitive& primitive : shared) {
    // A level is chosen for one texture, so primitives that show another keep theirs.
    if (primitive.Textures[0] == sharpest.Textures[0]) primitive.State.Level = sharpest.State.Level;
  }
}

void DrawList::AddCoating(const Sprite& sprite, const Rect& rect, Color tint, const Sprite& coat, const Sprite* mask,
                          Vec2 maskOffset) {
  if (!sprite.Texture || !coat.Texture || (mask && !mask->Texture)) return;
  // Only where all three pictures have pixels is there anything to draw, and no sample strays into a neighbour.
  const Rect frame = FrameOf(sprite);
  // The mask is sampled at `at + maskOffset`, so its frame moves the opposite way: an offset of
  // 0.25 on a width of 100 puts its left edge at -25.
  const Rect maskFrame{-maskOffset.x * frame.Width, -maskOffset.y * frame.Height, frame.Width, frame.Height};
  Rect part = Overlap(sprite.Trim, Stretch(coat.Trim, FrameOf(coat), frame));
  if (mask) part = Overlap(part, Stretch(mask->Trim, FrameOf(*mask), maskFrame));
  // `part` already lies within the trimmed sprite, so `AddPart` cuts nothing more from it. The
  // corners computed below rely on that to match those of the primitive one by one.
  Primitive* primitive = AddPart(sprite, part, Stretch(part, frame, rect), tint);
  if (!primitive) return;

  const std::array<Vertex, 4> corners = CornersOf(part, {}, tint);
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 at = corners[i].Position / sprite.Size;
    const Vec2 coatUv = coat.UvAt(at * coat.Size);
    // Without a mask the coat is sampled in its place, and its texture fills that unit as well.
    const Vec2 maskUv = mask ? mask->UvAt((at + maskOffset) * mask->Size) : coatUv;
    primitive->Corners[i].CoatUv = {ToShort(coatUv.x), ToShort(coatUv.y), ToShort(maskUv.x), ToShort(maskUv.y)};
  }
  primitive->Textures[1] = coat.Texture.get();
  primitive->Textures[2] = (mask ? *mask : coat).Texture.get();
  // The batcher compares states, not texture pointers, so the ids must follow the textures.
  for (size_t unit : {1, 2}) primitive->State.TextureIds[unit] = primitive->Textures[unit]->Id();
  primitive->State.Shader = Shading::Coating;
  // `AddPart` went by the sprite's own opacity, which says nothing about the coat or the mask.
  primitive->State.Opaque = false;
}

void DrawList::PushClip(const Rect& rect) {
  Vec2 low(INFINITY), high(-INFINITY);
  for (const Vertex& corner : CornersOf(rect, {}, {})) {
    low = glm::min(low, ToScreen(corner.Position));
    high = glm::max(high, ToScreen(corner.Position));
  }
  // A clip is an upright box of whole pixels, so a turned rectangle clips to the box around it.
  const PixelBox box = ToPixels(glm::round(low), glm::round(high), _screenSize);
  _clips.push_back(_clips.empty() ? box : box.Intersection(_clips.back()));
}

void DrawList::PopClip() { _clips.pop_back(); }

void DrawList::BeginMask() {
  if (_masks.size() == STENCIL_BITS) throw std::length_error("Masks are nested too deeply");
  // Keeps the stencil test of the surrounding content for `PopMask` to restore.
  _masks.push_back({_primitives.size(), _primitives.size(), _stencilBits, _stencilValue});
  _formingMask = true;
}

void DrawList::EndMask(bool inverse) {
  const auto bit = static_cast<uint8_t>(1 << (_masks.size() - 1));
  // Marks where the shapes end, so that `PopMask` does not take the content for part of the mask.
  _masks.back().End = _primitives.size();
  _formingMask = false;
  _stencilBits |= bit;
  // For an inverse mask the bit is tested but expected to be 0, so content shows where the shape
  // is not. Inside a plain mask, an inverse one gives bits of 3 and a value of 1.
  if (!inverse) _stencilValue |= bit;
}

void DrawList::PopMask() {
  const Mask mask = _masks.back();
  _masks.pop_back();
  // Each mask wipes its own bit, so the stencil is all zeros between frames and is never cleared.
  for (size_t i = mask.First; i < mask.End; ++i) {
    // A copy, since adding to the list may move the original. Swapping the two bits makes the same
    // shape write 0 where it wrote 1.
    Primitive wipe = _primitives[i];
    std::swap(wipe.State.SetsBit, wipe.State.ClearsBit);
    _primitives.push_back(wipe);
  }
  _stencilBits = mask.OuterBits;
  _stencilValue = mask.OuterValue;
}

}  // namespace engine
