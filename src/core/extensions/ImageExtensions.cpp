/*
 * Loads a sprite by key and puts it on an object's Image, either awaited or blocking. Both ways
 * share LoadInto, whose callback makes the assignment.
 */
#include "core/extensions/ImageExtensions.h"

#include "core/assets/AddressableUtils.h"

using namespace engine;

namespace {

Load<SpriteRef> LoadInto(Handle<Image> image, const std::string& path, bool useNativeSize) {
  return AddressableUtils::AsyncLoadAs<Sprite>(image, path, [image, useNativeSize](SpriteRef sprite) {
    // The image may be destroyed while the sprite loads.
    if (!image) return;
    image->Sprite = std::move(sprite);
    // Comes after the assignment, so that the size is that of the new sprite.
    if (useNativeSize) image->SetNativeSize();
  });
}

}  // namespace

Task<> ImageExtensions::SetSpriteAsync(AnyObject image, std::string path, bool useNativeSize) {
  const Load<SpriteRef> load = LoadInto(image->Get<Image>(), path, useNativeSize);
  co_await load;
}

void ImageExtensions::SetSprite(AnyObject image, const std::string& path, bool useNativeSize) {
  LoadInto(image->Get<Image>(), path, useNativeSize).WaitForCompletion();
}

void ImageExtensions::SetMaxSize(AnyObject image, float size) {
  const Vec2 current = image->Size();
  // One factor scales both sides: 200 x 100 with a limit of 50 becomes 50 x 25.
  if (size < current.x) image->SetSize(current * (size / current.x));
}
