#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace engine {

class Texture;

enum class BlendMode : uint8_t { Alpha, Additive };

/// How a primitive's pixels get their colour.
enum class Shading : uint8_t {
  Textured,
  /// The texture without its hues.
  Grey,
  /// The tint alone, in the shape of the texture.
  Silhouette,
  // The draw list picks the rest by itself.
  Plain,
  Coating,
  Cutout,
};

/// Whole screen pixels, from the bottom left; the right and top edges are outside.
struct PixelBox {
  int16_t Left = 0, Bottom = 0, Right = 0, Top = 0;

  bool operator==(const PixelBox&) const = default;
  bool Empty() const { return Left >= Right || Bottom >= Top; }
  int Area() const { return Empty() ? 0 : (Right - Left) * (Top - Bottom); }
  bool Overlaps(const PixelBox& other) const { return !Intersection(other).Empty(); }
  bool Contains(const PixelBox& other) const { return Intersection(other) == other; }
  PixelBox Intersection(const PixelBox& other) const {
    return {std::max(Left, other.Left), std::max(Bottom, other.Bottom), std::min(Right, other.Right),
            std::min(Top, other.Top)};
  }
  PixelBox Union(const PixelBox& other) const {
    return {std::min(Left, other.Left), std::min(Bottom, other.Bottom), std::max(Right, other.Right),
            std::max(Top, other.Top)};
  }
};

/// A vertex as GL gets it.
struct ScreenVertex {
  float X, Y, U, V;
  /// Red, green, blue and alpha, the colour multiplied by alpha.
  std::array<uint8_t, 4> Tint;
  /// Where a coating samples its coat and its mask, as fractions of 65535.
  std::array<uint16_t, 4> CoatUv;

  bool operator==(const ScreenVertex&) const = default;
};

/// What primitives must have in common to share a draw call.
struct DrawState {
  /// The `Texture::Id` of the picture, the coat and the coat's mask; 0 for none.
  std::array<uint32_t, 3> TextureIds{};
  PixelBox Clip;
  Shading Shader = Shading::Plain;
  uint8_t Level = 0;
  bool Opaque = false;
  /// A pixel is drawn only if these bits of its stencil have this value.
  uint8_t StencilBits = 0, StencilValue = 0;
  /// For a mask's shape: the bit that it sets, or clears, in place of drawing.
  uint8_t SetsBit = 0, ClearsBit = 0;

  bool operator==(const DrawState&) const = default;
  bool UsesStencil() const { return StencilBits != 0 || SetsBit != 0 || ClearsBit != 0; }
};

/// One quad on the screen. A triangle repeats its last corner.
struct Primitive {
  std::array<ScreenVertex, 4> Corners;
  DrawState State;
  PixelBox Bounds;
  /// Valid during the frame that made the primitive.
  std::array<const Texture*, 3> Textures;

  bool LooksLike(const Primitive& other) const {
    return Bounds == other.Bounds && Corners == other.Corners && State == other.State;
  }
};

}  // namespace engine
