#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Brisko {

/// One page of a `PageView`, as large as its viewport.
class PageViewCell : public engine::Component {
 public:
  /// When the view comes to rest on this page.
  std::function<void()> OnEnterPage;
};

}  // namespace Brisko
