#pragma once

#include "engine/scene/Component.h"

/// The guide to the tracking permission, which this platform never asks for.
class AttGuideDialog : public engine::Component {
 public:
  static constexpr const char* PATH = "Tovu/Permissions/Prefabs/AttGuideDialog.prefab";
};
