#pragma once

#include "engine/scene/Component.h"

namespace Tovu {

/// Stands beside a `Button` that only closes the dialog body or pop-up around it, so that a plain notice needs no code.
class DismissButton : public engine::Component {
 private:
  void OnStart() override;
  void Dismiss() const;
};

}  // namespace Tovu
