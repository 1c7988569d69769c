/*
 * Loads a picture by address and shows it unless a newer call has begun.
 */
#include "Tovu/images/UrlImage.h"

#include "Tovu/images/UrlSpriteLoader.h"

namespace Brisko {

ENGINE_COMPONENT(UrlImage);

engine::Task<> UrlImage::SetUrlSpriteAsync(std::string url, bool nativeSize) {
  const int call = ++_latestCall;
  const engine::SpriteRef sprite = co_await UrlSpriteLoader::Instance().LoadUrl(std::move(url));
  // If call 2 ends before call 1, call 1 finds 2 here and leaves the newer picture alone.
  if (call != _latestCall) co_return;
  Sprite = sprite;
  if (nativeSize && sprite) SetNativeSize();
}

void UrlImage::Draw(engine::DrawList& list, const engine::Rect& rect, engine::Color color) {
  if (ShownSprite()) Image::Draw(list, rect, color);
}

}  // namespace Brisko
