#pragma once

#include <string>

#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"

namespace Brisko {

/// An image whose picture comes from the web. Without a picture it draws nothing.
class UrlImage : public engine::Image {
 public:
  /// A picture that cannot be had clears the image. Only the latest call counts, whichever load ends last.
  engine::Task<> SetUrlSpriteAsync(std::string url, bool nativeSize = false);

  void Draw(engine::DrawList& list, const engine::Rect& rect, engine::Color color) override;

 private:
  int _latestCall = 0;
};

}  // namespace Brisko
