#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Tovu {

/// Base of the views of an avatar or a logo, which their child "UrlImage" shows.
class PictureView : public engine::Component {
 protected:
  const std::string& Url() const { return _url; }
  /// The address that is showing loads nothing.
  void ShowUrl(const std::string& url, bool nativeSize);
  /// An empty address stands for the first built-in avatar.
  void ShowAvatar(std::string url);

 private:
  std::string _url;
};

}  // namespace Tovu
