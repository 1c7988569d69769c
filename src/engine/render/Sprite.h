#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {

class Texture;
struct Sprite;
using SpriteRef = std::shared_ptr<const Sprite>;

/// The widths of the edges that keep their size when a sprite is stretched.
struct SpriteBorder {
  float Left = 0, Bottom = 0, Right = 0, Top = 0;

  bool Any() const { return Left > 0 || Bottom > 0 || Right > 0 || Top > 0; }
};

/// A picture in a texture. Lengths are in the sprite's logical pixels, whatever density the texture has.
struct Sprite {
  /// The key that it was loaded by; empty for a picture made at run time.
  std::string Key;
  std::shared_ptr<const engine::Texture> Texture;
  /// Where the trimmed picture lies in the texture, from 0 to 1, with Y counted from the texture's top row.
  Rect Uv{0, 0, 1, 1};
  /// The whole frame, transparent margins included.
  Vec2 Size{0, 0};
  /// The part of the frame that the texture holds, from the frame's bottom left corner.
  Rect Trim{0, 0, 0, 0};
  SpriteBorder Border;
  /// From (0, 0) at the bottom left of the frame to (1, 1).
  Vec2 Pivot{0.5f, 0.5f};
  float PixelsPerUnit = 100;
  /// No pixel within `Trim` lets anything through, so it is drawn without blending and hides what lies under it.
  bool Opaque = false;

  /// The sprite of the built content with this key, at once; null if there is none.
  static std::shared_ptr<const Sprite> Load(std::string_view key);
  /// A sprite over a whole texture; null for a null texture.
  static SpriteRef FromTexture(std::shared_ptr<const engine::Texture> texture, Vec2 pivot = {0.5f, 0.5f});

  /// The texture coordinates of a point of the frame, given from its bottom left corner.
  Vec2 UvAt(Vec2 point) const {
    return {Uv.X + (point.x - Trim.X) / Trim.Width * Uv.Width,
            Uv.Y + (1 - (point.y - Trim.Y) / Trim.Height) * Uv.Height};
  }
};

}  // namespace engine
