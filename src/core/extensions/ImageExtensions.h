#pragma once

#include <string>

#include "core/extensions/AnyObject.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"

inline namespace ImageExtensions {

/// For an image or a text.
inline void SetAlpha(engine::Handle<engine::Graphic> graphic, float a) { graphic->Color.A = a; }
/// Shows the sprite of that key on the object's `Image` once it has loaded. An unknown key leaves the old one.
engine::Task<> SetSpriteAsync(AnyObject image, std::string path, bool useNativeSize = false);
/// The same at once.
void SetSprite(AnyObject image, const std::string& path, bool useNativeSize = false);
/// Shrinks an image that is wider than `size` to that width, keeping its shape.
void SetMaxSize(AnyObject image, float size);

}  // namespace ImageExtensions

// One `Image` shows sprites and bare textures alike, and one `SetAlpha` serves every graphic.
inline namespace RawImageExtensions {

using ImageExtensions::SetAlpha;

inline engine::Task<> SetTextureAsync(AnyObject rawImage, std::string path, bool useNativeSize = false) {
  return SetSpriteAsync(rawImage, std::move(path), useNativeSize);
}

}  // namespace RawImageExtensions

inline namespace TextExtensions {
using ImageExtensions::SetAlpha;
}
