/*
 * Makes a sprite whose frame and trim both cover a whole texture.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Texture.h"

namespace engine {

SpriteRef Sprite::FromTexture(TextureRef texture, Vec2 pivot) {
  if (!texture) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->Size = Vec2(texture->Width(), texture->Height());
  sprite->Trim = {0, 0, sprite->Size.x, sprite->Size.y};
  sprite->Pivot = pivot;
  // Moved last, because the size above is read through this pointer.
  sprite->Texture = std::move(texture);
  return sprite;
}

}  // namespace engine
