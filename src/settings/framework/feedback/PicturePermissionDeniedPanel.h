#pragma once

#include "engine/scene/Component.h"

namespace Brisko::Dialog {

/// Explains that the game may not see the gallery, and offers the system's page where that is changed.
class PicturePermissionDeniedPanel : public engine::Component {
 private:
  void OnStart() override;
  void OnOk();
};

}  // namespace Brisko::Dialog
