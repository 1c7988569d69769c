#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Primitive.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A corner of a quad or triangle, in the space of the list's current transform.
struct Vertex {
  Vec2 Position{0, 0};
  Vec2 Uv{0, 0};
  Color Tint{1, 1, 1, 1};
};

/// Everything that one frame shows, back to front. It is filled anew each frame and keeps its memory. Screen space is
/// in pixels, from the bottom left corner of the game's area.
class DrawList {
 public:
  /// Empties the list and resets all state.
  void Reset(Vec2 screenSize);

  /// Maps the positions of what follows to screen pixels; a perspective is allowed.
  void SetTransform(const Mat4& localToScreen) { _transform = localToScreen; }
  const Mat4& Transform() const { return _transform; }
  Vec2 ToScreen(Vec2 local) const;
  /// These two hold until they are set again: whoever changes one sets it back.
  void SetBlend(BlendMode blend) { _blend = blend; }
  void SetShading(Shading shading) { _shading = shading; }

  /// Corners in order round the quad. A null texture draws plain colour. The texture must outlive the frame.
  void AddQuad(const Texture* texture, const std::array<Vertex, 4>& corners);
  void AddTriangle(const Texture* texture, const Vertex& a, const Vertex& b, const Vertex& c);
  /// A rectangle of plain colour.
  void AddRect(const Rect& rect, Color color);
  /// A rectangle of a texture; `uv` is as in `Sprite::Uv`.
  void AddRect(const Texture* texture, const Rect& rect, const Rect& uv, Color tint);
  /// Stretches the sprite's frame over `rect`.
  void AddSprite(const Sprite& sprite, const Rect& rect, Color tint);
  /// Nine-slices the sprite over `rect`. A pixel of its border is `borderScale` units; borders that do not fit shrink.
  void AddSliced(const Sprite& sprite, const Rect& rect, Color tint, float borderScale = 1, bool fillCenter = true);
  /// Lays `coat` over the shape of a sprite drawn in `rect`, where `mask` is opaque. Both are stretched over the
  /// sprite's frame, the mask moved down and left by `maskOffset` frames. A null mask lets everything through.
  void AddCoating(const Sprite& sprite, const Rect& rect, Color tint, const Sprite& coat, const Sprite* mask,
                  Vec2 maskOffset);

  /// Confines what follows to the screen bounds of `rect`, which is in the current transform's space. Clips nest.
  void PushClip(const Rect& rect);
  void PopClip();

  /// What is added between `BeginMask` and `EndMask` is not shown but forms a shape, where its texture is at least half
  /// opaque. From then until `PopMask`, only what is inside the shape shows, or outside if `inverse`. Masks nest.
  void BeginMask();
  void EndMask(bool inverse = false);
  void PopMask();

  /// Makes the primitives from `first` on sample the sharpest level that any of them needs, so that they draw as one.
  void ShareLevel(size_t first);

  const std::vector<Primitive>& Primitives() const { return _primitives; }
  Vec2 ScreenSize() const { return _screenSize; }
  PixelBox WholeScreen() const;

 private:
  /// The primitives that formed a mask's shape, and the stencil test that held before it.
  struct Mask {
    size_t First, End;
    uint8_t OuterBits, OuterValue;
  };

  /// Null if nothing of it would show.
  Primitive* Add(const Texture* texture, const std::array<Vertex, 4>& corners, bool opaque);
  /// Stretches `part` of the sprite's frame over `rect`.
  Primitive* AddPart(const Sprite& sprite, const Rect& part, const Rect& rect, Color tint);

  std::vector<Primitive> _primitives;
  std::vector<PixelBox> _clips;
  std::vector<Mask> _masks;
  Mat4 _transform{1};
  Vec2 _screenSize{0, 0};
  BlendMode _blend = BlendMode::Alpha;
  Shading _shading = Shading::Textured;
  bool _formingMask = false;
  uint8_t _stencilBits = 0, _stencilValue = 0;
};

}  // namespace engine
