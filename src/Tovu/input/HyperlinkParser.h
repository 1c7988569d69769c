#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

/// Opens the link under a tap on its object's `Text`. The link's id is the address.
class HyperlinkParser : public engine::Component, public engine::PressHandler {
 public:
  void OnPointerClick(const engine::PointerEvent& event) override;
};
