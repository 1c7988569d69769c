#pragma once

#include <functional>
#include <string>

#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"

namespace Tovu {

/// Stands beside an `Image` and gives it a sprite, at the sprite's own size.
class Tovu_Image : public engine::Component {
 public:
  using Callback = std::function<void(engine::SpriteRef)>;

  engine::Handle<engine::Image> Image() const { return Get<engine::Image>(); }
  engine::Task<> SetSpriteAsync(std::string path, Callback callback = {});
  void SetSprite(engine::SpriteRef sprite, const Callback& callback = {});
};

/// Names the image that shows a bare texture: the one that the template gives, or else that of its own object.
class Tovu_RawImage : public engine::Component {
 public:
  engine::Handle<engine::Image> RawImage() const { return _rawImage ? _rawImage : Get<engine::Image>(); }

 private:
  void Bind(engine::Fields& fields) override;

  engine::Handle<engine::Image> _rawImage;
};

}  // namespace Tovu
