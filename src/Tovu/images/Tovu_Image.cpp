/*
 * Loads a sprite by path, on behalf of its own object, and hands it to SetSprite, which shows it
 * and reports it.
 */
#include "Tovu/images/Tovu_Image.h"

#include "core/assets/AddressableUtils.h"
#include "engine/scene/Fields.h"

namespace Tovu {

ENGINE_COMPONENT(Tovu_Image);
ENGINE_COMPONENT(Tovu_RawImage);

engine::Task<> Tovu_Image::SetSpriteAsync(std::string path, Callback callback) {
  const engine::SpriteRef sprite = co_await AddressableUtils::AsyncLoadAs<engine::Sprite>(Object(), path);
  SetSprite(sprite, callback);
}

void Tovu_Image::SetSprite(engine::SpriteRef sprite, const Callback& callback) {
  if (const auto image = Image()) {
    image->Sprite = sprite;
    image->SetNativeSize();
  }
  // The callback runs even when the object has no image to show the sprite.
  if (callback) callback(std::move(sprite));
}

void Tovu_RawImage::Bind(engine::Fields& fields) { fields("RawImage", _rawImage); }

}  // namespace Tovu
